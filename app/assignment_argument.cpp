/*
 * Takes a path through opening, a size check, reading and parsing in that order, where the first
 * step to fail ends the work with its own reason, wrapped by Refused.
 */
#include "app/assignment_argument.h"

#include <string>

#include <QFileInfo>

#include "app/words.h"
#include "drill/assignment.h"
#include "language/translated.h"
#include "picture_io/regular_file.h"

namespace app {
namespace {

QString Refused(const QString& path, const QString& why) {
    // Both values go in with one call, so a "%2" inside the path stays as it is; chained calls
    // would replace it.
    return Words::tr("'%1' ist keine Übung zum Spielen: %2.").arg(path, why);
}

}  // namespace

std::variant<window::AssignmentToPlay, QString> LoadAssignment(const QString& path) {
    const picture_io::RegularFile file = picture_io::OpenRegularFile(path);
    if (!file.Handle) return Refused(path, Words::tr("es gibt keine solche Datei zum Lesen"));
    if (file.Size > static_cast<qint64>(drill::MaxAssignmentBytes))
        return Refused(path, Words::tr("sie ist viel zu groß"));
    // One byte more than an assignment may hold tells a file that grew.
    std::string text(drill::MaxAssignmentBytes + 1, '\0');
    // Cuts the buffer to the bytes that arrived; a short count alone does not tell the file's end
    // from a read error, hence the ferror check after it.
    text.resize(std::fread(text.data(), 1, text.size(), file.Handle.get()));
    if (std::ferror(file.Handle.get()))
        return Refused(path, Words::tr("sie lässt sich nicht lesen"));
    auto read = drill::ReadAssignment(text, language::Translated());
    if (const auto* why = std::get_if<std::string>(&read))
        return Refused(path, QString::fromStdString(*why));
    return window::AssignmentToPlay{std::move(std::get<drill::Assignment>(read)),
                                    QFileInfo(path).absolutePath()};
}

}  // namespace app
