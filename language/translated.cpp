#include "language/translated.h"

#include <string>

#include <QCoreApplication>

namespace language {
namespace {

class InstalledTranslations final : public drill::Language {
public:
    std::string Say(std::string_view context, std::string_view german) const override {
        // translate() reads C strings: a view need not end in a zero byte.
        const std::string scope(context);
        const std::string text(german);
        return QCoreApplication::translate(scope.c_str(), text.c_str()).toStdString();
    }
    std::string SayCounted(const char* context, const char* german, const char* disambiguation,
                           int count) const override {
        const QString said = QCoreApplication::translate(context, german, disambiguation, count);
        // Untranslated, Qt gives the German source with both its forms.
        if (said.contains(QLatin1Char('|'))) return drill::GermanCounted(german, count);
        return said.toStdString();
    }
};

}  // namespace

const drill::Language& Translated() {
    static const InstalledTranslations translations;
    return translations;
}

}  // namespace language
