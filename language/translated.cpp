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
};

}  // namespace

const drill::Language& Translated() {
    static const InstalledTranslations translations;
    return translations;
}

}  // namespace language
