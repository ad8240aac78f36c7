// The people window: each line as precisely as its information level
// allows, words and rounded numbers from the tables of the three levels.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/ui/people_window.h"
#include "tests/realm/window_shots.h"
#include "tests/support/test_game.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

// Each row pins one raw value against the three texts at one information level, and the pairs such
// as 7000 and 7001 mark band edges. Level 0 answers "Not Available" on all three lines. Subjects
// are rounded down to fewer digits, and the rounding depends on the level: at level 3, 1234567
// shows "1200000" and 76543 shows "70000", while at level 2 they show "1000000" and "0".
TEST(PeopleWindow, SubjectsProsperityAndMoodByTaxLevel) {
    struct Case {
        int level;
        int64_t value;
        const char *subjects, *prosperity, *mood;
    };
    // Level 1 uses the value for all three lines at once, so at 500001 the subjects move up a word
    // while prosperity and mood already stand at their top words.
    const Case cases[] = {
        {0, 5000, "Not Available", "Not Available", "Not Available"},
        {1, 7000, "very small", "tolerable", "negative"},
        {1, 7001, "very small", "considerable", "moderate"},
        {1, 15001, "very small", "enormous", "euphoric"},
        {1, 500000, "very small", "enormous", "euphoric"},
        {1, 500001, "small", "enormous", "euphoric"},
        {1, 1500001, "moderate", "enormous", "euphoric"},
        {1, 3500001, "numerous", "enormous", "euphoric"},
        {1, 10000001, "enormous", "enormous", "euphoric"},
        {2, 4000, "0", "bad", "bad"},
        {2, 4001, "0", "tolerable", "hostile"},
        {2, 7001, "0", "moderate", "tolerable"},
        {2, 15001, "0", "considerable", "friendly"},
        {2, 20001, "0", "enormous", "euphoric"},
        {2, 76543, "0", "enormous", "euphoric"},
        {2, 1234567, "1000000", "enormous", "euphoric"},
        {2, 999999, "900000", "enormous", "euphoric"},
        {3, 4000, "0", "catastrophic", "explosive"},
        {3, 4001, "0", "extremely low", "hostile"},
        {3, 6001, "0", "low", "bad"},
        {3, 8001, "0", "tolerable", "moderate"},
        {3, 10001, "10000", "considerable", "positive"},
        {3, 13001, "10000", "high", "friendly"},
        {3, 17001, "10000", "very high", "euphoric"},
        {3, 23001, "20000", "enormous", "enthusiastic"},
        {3, 76543, "70000", "enormous", "enthusiastic"},
        {3, 1234567, "1200000", "enormous", "enthusiastic"},
    };
    for (const Case& c : cases) {
        // Streaming the level and value into the message names the failing row, because the loop
        // itself reports no index.
        EXPECT_EQ(SubjectsText(c.level, c.value), c.subjects) << c.level << " " << c.value;
        EXPECT_EQ(PeopleProsperityText(c.level, c.value), c.prosperity) << c.level << " " << c.value;
        EXPECT_EQ(PeopleMoodText(c.level, c.value), c.mood) << c.level << " " << c.value;
    }
    // The coarse prosperity never has the middle word of the finer level.
    for (int64_t v = 0; v <= 30000; v += 250) EXPECT_NE(PeopleProsperityText(1, v), "moderate") << v;
    // Only levels 0 to 3 are tabled, and the subjects line gives an empty string for any other
    // level.
    EXPECT_EQ(SubjectsText(4, 1000), "") << "no text outside the levels";
}

// Criminality has its own bands. At level 0 it answers "keine Angaben", not the "Not Available" of
// the tax lines. Level 3 is the finest: values up to 5000 are "hardly existing" and anything from
// 23001 up is "very high".
TEST(PeopleWindow, CriminalityBySecurityLevel) {
    struct Case {
        int level;
        int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, 30000, "keine Angaben"},  {1, 7000, "rare"},          {1, 7001, "tolerable"},
        {1, 13001, "considerable"},   {2, 4000, "rare"},          {2, 4001, "low"},
        {2, 7001, "tolerable"},       {2, 15001, "considerable"}, {2, 20001, "high"},
        {3, 5000, "hardly existing"}, {3, 5001, "rare"},          {3, 8001, "positive"},
        {3, 10001, "tolerable"},      {3, 13001, "considerable"}, {3, 17001, "high"},
        {3, 23001, "very high"},
    };
    for (const Case& c : cases) EXPECT_EQ(PeopleCriminalityText(c.level, c.value), c.text) << c.level << " " << c.value;
}

// The confession number changes the answer. At level 1 a count of 1000 is "few" for confession 1
// but "gering" for confession 3. At level 2, 876543 becomes "800000" for confessions 1 and 2 but
// "870000" for confession 3, and 1876543 becomes "1000000" for confession 3.
TEST(PeopleWindow, ConfessionsByReligionLevel) {
    struct Case {
        int level, confession;
        int64_t count;
        const char* text;
    };
    // The fourth argument stays at 900000 in every case, so the table varies only the level, the
    // confession and the count.
    const int64_t s = 900000;
    const Case cases[] = {
        {0, 1, 500000, "Not Available"},
        {1, 2, 299999, "gering"},
        {1, 2, 300000, "gering"},
        {1, 2, 300001, "considerable"},
        {1, 2, 600001, "high"},
        {1, 1, 1000, "few"},
        {1, 3, 1000, "gering"},
        {1, 1, 600001, "high"},
        {2, 1, 876543, "800000"},
        {2, 2, 876543, "800000"},
        {2, 3, 876543, "870000"},
        {2, 3, 1876543, "1000000"},
        {3, 1, 87654, "80000"},
        {3, 2, 87654, "87000"},
        {3, 3, 87654, "87000"},
        {3, 2, 187654, "100000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfessionText(c.level, c.confession, c.count, s), c.text)
            << c.level << " " << c.confession << " " << c.count;
}

// The window reads nation 47's figures. The expected captions follow from the tables above. At tax
// level 3, 9000 lies between 8001 and 10001 and shows "tolerable", and a mood of 16000 lies
// between 13001 and 17001 and shows "friendly". At religion level 3, the pagans' 34567 shows
// "34000".
TEST(PeopleWindow, TheLinesAndWhenTheyAreFilled) {
    TestGame t;
    GameState& s = t.st();
    Treichsvolk& w = *t.g().w.reichsvolk;
    s.NationSubjects[47] = 1234567;
    s.NationProsperity[47] = 9000;
    s.RealmMood = 16000;
    s.Criminality = 30000;
    s.RealmChristians = 900000;
    s.RealmMoslems = 300000;
    s.RealmPagans = 34567;
    s.TaxInformationLevel = 3;
    s.ReligionInformationLevel = 3;
    s.SecurityInformationLevel = 0;
    // Showing the window fills every line, including criminality at security level 0.
    w.show();
    EXPECT_EQ(w.label("volkl").caption(), "1200000");
    EXPECT_EQ(w.label("wohlstandgesl").caption(), "tolerable");
    EXPECT_EQ(w.label("stimmunggesl").caption(), "friendly");
    EXPECT_EQ(w.label("verbrechengesl").caption(), "keine Angaben") << "while the others say Not Available";
    EXPECT_EQ(w.label("christengesl").caption(), "900000");
    EXPECT_EQ(w.label("moslemsgesl").caption(), "300000");
    EXPECT_EQ(w.label("heidengesl").caption(), "34000");
    // The screenshot is taken only after the captions have been checked, so it records the filled
    // state.
    kalvor::testing::dressedScreenshot(t, "people_window.bmp");

    // The timer refreshes every line but criminality.
    s.SecurityInformationLevel = 3;
    // Subjects drop to level 0 while security rises to 3. A timer tick should change only the
    // subjects line.
    s.TaxInformationLevel = 0;
    // An empty event is enough, because the check needs only the refresh and not the event's
    // contents.
    w.timer(ui::Event{});
    EXPECT_EQ(w.label("volkl").caption(), "Not Available");
    EXPECT_EQ(w.label("verbrechengesl").caption(), "keine Angaben");
    // Hiding and showing refills criminality too: 30000 is above 23001, so level 3 gives "very
    // high".
    w.hide();
    w.show();
    EXPECT_EQ(w.label("verbrechengesl").caption(), "very high");
}

}  // namespace
