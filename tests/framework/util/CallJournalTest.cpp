/*
 * Checks a static journal that stores call names with their arguments and frame number. Tests
 * record calls between steps and then query the journal by position or by name. Its content
 * belongs to one runtime, so a restart empties it.
 */
#include "framework/util/CallJournal.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Util::CallJournal;

class CallJournalTest : public testsupport::RuntimeTest {};

TEST_F(CallJournalTest, CallsAreKeptInOrderWithTheirFramesAndEachRuntimeStartsEmpty)
{
    rt();
    step();
    CallJournal::Record("BuffManager.Init");
    step();
    CallJournal::Record("SoundManager.Play_BGM", "0.4, True, True");
    CallJournal::Record("BuffManager.Init");
    ASSERT_EQ(CallJournal::Entries().size(), 3u);
    // One step had run before this call, so its frame is 1; the two later calls fall in frame 2.
    EXPECT_EQ(CallJournal::Entries()[0], (CallJournal::Entry{"BuffManager.Init", "", 1}));
    EXPECT_EQ(CallJournal::Entries()[1], (CallJournal::Entry{"SoundManager.Play_BGM", "0.4, True, True", 2}));
    EXPECT_EQ(CallJournal::Count("BuffManager.Init"), 2);
    EXPECT_EQ(CallJournal::IndexOf("SoundManager.Play_BGM"), 1);
    EXPECT_EQ(CallJournal::IndexOf("Nothing"), -1);
    EXPECT_EQ(CallJournal::LastArgs("SoundManager.Play_BGM"), "0.4, True, True");
    restart();
    EXPECT_TRUE(CallJournal::Entries().empty());
    EXPECT_EQ(CallJournal::Count("BuffManager.Init"), 0);
}

TEST_F(CallJournalTest, ALongRunKeepsABoundedJournalButCountsEveryCall)
{
    rt();
    // Ten calls more than the limit show that the total per name does not depend on the stored
    // entries.
    for (std::size_t i = 0; i < CallJournal::MAX_ENTRIES + 10; ++i) {
        CallJournal::Record("PrisonerSpawner.Spawn", "0");
    }
    EXPECT_EQ(CallJournal::Entries().size(), CallJournal::MAX_ENTRIES);
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Spawn"), static_cast<int>(CallJournal::MAX_ENTRIES + 10));
}

}  // namespace
