// The goods' catalogue, filled once before any test of a program runs, as the title
// window fills it before any game.
#pragma once

#include <gtest/gtest.h>

#include "squares/items.h"

namespace glimrow::testing_support {

class Catalogues : public ::testing::Environment {
public:
    void SetUp() override {
        FillItemCatalogue();
    }
};

inline const auto* const kCatalogues = ::testing::AddGlobalTestEnvironment(new Catalogues);

}  // namespace glimrow::testing_support
