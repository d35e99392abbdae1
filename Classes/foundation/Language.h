#pragma once

/// The device's language code, from 0 to 19; the languages that the game ships have names.
enum LanguageType : int {
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_CHINESE = 1,
    LANGUAGE_CHINESE_TRADITIONAL = 2,
    LANGUAGE_GERMAN = 5,
    LANGUAGE_RUSSIAN = 8,
    LANGUAGE_KOREAN = 9,
    LANGUAGE_JAPANESE = 10,
};

/// The device's language where the game ships it, else English.
LanguageType shippedLanguage();
/// Whether texts and effects are toned down: in the edition for the Chinese market.
bool inspectedEdition();
