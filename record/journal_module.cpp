#include "record/journal_module.h"

#include <QFileInfo>
#include <QLibrary>

namespace record {
namespace {

class ModuleJournal final : public Sink {
public:
    ModuleJournal(QString path, QStringList moduleFiles)
        : path_(std::move(path)), moduleFiles_(std::move(moduleFiles)) {}

    // The module stays loaded for the rest of the run: the journal it made
    // runs its code until the end.
    std::optional<std::string> Open() override {
        std::string failures;
        for (const QString& file : moduleFiles_) {
            if (!QFileInfo(file).isFile()) continue;
            QLibrary module(file);
            if (const auto make = reinterpret_cast<MakeJournal>(module.resolve(MakeJournalName))) {
                make(path_, journal_);
                return journal_->Open();
            }
            failures += " " + module.errorString().toStdString();
        }
        return "der Teil des Programms, der es schreibt, fehlt (" +
               (failures.empty() ? std::string(" nicht installiert") : failures) + " )";
    }
    std::optional<std::string> Write(const Entry& entry) override { return journal_->Write(entry); }
    void Close() override { journal_->Close(); }

private:
    QString path_;
    QStringList moduleFiles_;
    std::unique_ptr<Sink> journal_;
};

}  // namespace

std::unique_ptr<Sink> LoadedJournal(QString path, QStringList moduleFiles) {
    return std::make_unique<ModuleJournal>(std::move(path), std::move(moduleFiles));
}

}  // namespace record
