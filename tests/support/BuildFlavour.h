#pragma once
// The suite runs in a build without the developer flag (checked) and in one
// with it (dev). A test whose answer holds in one of them only says so with
// one of these as its first statement and is skipped, with the reason, in
// the other. For tests of libraries from app up.

#include <gtest/gtest.h>

#include "app/BuildSetting.h"

/// The test asserts what a build without the developer flag does.
#define ASSERTS_RELEASE_ANSWER()                                                              \
    do {                                                                                      \
        if (::Kavendro::BuildTools::kIsDevBuild) {                                            \
            GTEST_SKIP() << "asserts the answer of a build without the developer flag";       \
        }                                                                                     \
    } while (false)

/// The test asserts what a developer build does.
#define ASSERTS_DEVELOPER_ANSWER()                                                            \
    do {                                                                                      \
        if (!::Kavendro::BuildTools::kIsDevBuild) {                                           \
            GTEST_SKIP() << "asserts the answer of a developer build";                        \
        }                                                                                     \
    } while (false)
