#include "record/journal_module.h"

#include "product/module_symbol.h"

namespace record {
namespace {

class ModuleJournal final : public Sink {
public:
    ModuleJournal(QString path, QStringList moduleFiles)
        : path_(std::move(path)), moduleFiles_(std::move(moduleFiles)) {}

    // The module stays loaded for the rest of the run: the journal it made
    // runs its code until the end.
    std::optional<std::string> Open() override {
        QString failures;
        if (const auto make = reinterpret_cast<decltype(&MakeRecordJournal)>(
                product::ResolveFromFirst(moduleFiles_, MakeJournalName, failures))) {
            make(path_, journal_);
            return journal_->Open();
        }
        return "der Teil des Programms, der es schreibt, fehlt (" +
               (failures.isEmpty() ? std::string(" nicht installiert") : failures.toStdString()) +
               " )";
    }
    std::optional<std::string> Write(const Entry& entry) override { return journal_->Write(entry); }
    std::optional<std::string> Close() override { return journal_->Close(); }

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
