#pragma once

#include <string>

#include "engine/core/Ref.h"

/// One test setting as the test settings list edits it.
class TestHelperConfigModel : public engine::Ref {
public:
    static constexpr const char* kSwitch = "switch";
    static constexpr const char* kText = "text";

    static TestHelperConfigModel* create(std::string title, std::string kind, std::string value) {
        auto* model = engine::make<TestHelperConfigModel>();
        model->title = std::move(title);
        model->kind = std::move(kind);
        model->value = std::move(value);
        return model;
    }

    /// As text; a switch that was flipped holds "true" or "false".
    std::string value;
    std::string title;
    /// `kSwitch` or `kText`.
    std::string kind;
};
