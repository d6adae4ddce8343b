#include "record/journal_module.h"

#include <functional>
#include <utility>

#include "product/module_symbol.h"
#include "record/words.h"

namespace record {
namespace {

// A sink the record's module makes, loaded when it is opened on the writer's
// thread. The module stays loaded for the rest of the run: the sink it made
// runs its code until the end.
class ModuleSink final : public Sink {
public:
    using Make = std::function<void(QFunctionPointer, std::unique_ptr<Sink>&)>;

    ModuleSink(QStringList moduleFiles, const char* symbol, Make make)
        : moduleFiles_(std::move(moduleFiles)), symbol_(symbol), make_(std::move(make)) {}

    std::optional<std::string> Open() override {
        QString failures;
        if (const QFunctionPointer made =
                product::ResolveFromFirst(moduleFiles_, symbol_, failures)) {
            make_(made, sink_);
            return sink_->Open();
        }
        return Words::tr("der Teil des Programms, der es schreibt, fehlt (%1)")
            .arg(failures.isEmpty() ? Words::tr("nicht installiert") : failures.trimmed())
            .toStdString();
    }
    std::optional<std::string> Write(const Entry& entry) override { return sink_->Write(entry); }
    std::optional<std::string> Close() override { return sink_->Close(); }

private:
    QStringList moduleFiles_;
    const char* symbol_;
    Make make_;
    std::unique_ptr<Sink> sink_;
};

}  // namespace

std::unique_ptr<Sink> LoadedJournal(QString path, QStringList moduleFiles) {
    return std::make_unique<ModuleSink>(
        std::move(moduleFiles), MakeJournalName,
        [path = std::move(path)](QFunctionPointer made, std::unique_ptr<Sink>& sink) {
            reinterpret_cast<decltype(&MakeRecordJournal)>(made)(path, sink);
        });
}

std::unique_ptr<Sink> LoadedHandIn(HandInPlace place, QStringList moduleFiles) {
    return std::make_unique<ModuleSink>(
        std::move(moduleFiles), MakeHandInName,
        [place = std::move(place)](QFunctionPointer made, std::unique_ptr<Sink>& sink) {
            reinterpret_cast<decltype(&MakeHandIn)>(made)(place, sink);
        });
}

}  // namespace record
