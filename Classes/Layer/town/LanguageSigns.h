#pragma once

#include <string>

#include "engine/skeleton/Skeleton.h"
#include "state/GameStateTypes.h"

/// How the name of a lettered picture ends; null for a language that has none.
constexpr const char* languageSuffix(LanguageType language) {
    switch (language) {
        case LANGUAGE_ENGLISH: return "_en";
        case LANGUAGE_CHINESE: return "_cn";
        case LANGUAGE_CHINESE_TRADITIONAL: return "_ft";
        case LANGUAGE_GERMAN: return "_de";
        case LANGUAGE_RUSSIAN: return "_ru";
        case LANGUAGE_KOREAN: return "_kr";
        case LANGUAGE_JAPANESE: return "_jp";
        default: return nullptr;
    }
}

/// Puts a language's version of a sign into a slot; for other languages the slot stays as it is.
inline void showLanguageSign(engine::Skeleton& skeleton, std::string_view slot, const std::string& sign,
                             LanguageType language) {
    if (const char* suffix = languageSuffix(language)) skeleton.setAttachment(slot, sign + suffix);
}
