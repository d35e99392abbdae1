/*
 * Narrows the device's language code to the languages in the switch, with English for any other
 * code.
 */
#include "foundation/Language.h"

#include "engine/io/Bridge.h"

LanguageType shippedLanguage() {
    const auto language = static_cast<LanguageType>(engine::bridge::getLanguage());
    switch (language) {
        case LANGUAGE_CHINESE:
        case LANGUAGE_CHINESE_TRADITIONAL:
        case LANGUAGE_GERMAN:
        case LANGUAGE_RUSSIAN:
        case LANGUAGE_KOREAN:
        case LANGUAGE_JAPANESE: return language;
        default: return LANGUAGE_ENGLISH;
    }
}

// Traditional Chinese does not count as the inspected edition.
bool inspectedEdition() { return shippedLanguage() == LANGUAGE_CHINESE; }
