/*
 * Checks the chess clock and the share of its time that a move is allotted. Time left is counted
 * in centiseconds, while the timer's moments are passed in as seconds, so no test has to wait. A
 * clock is set up from a time control or by its fields, started and stopped at chosen moments, and
 * then its time or its reading is compared.
 */
#include "search/clock.h"
#include "support/matchers.h"

namespace torva {
namespace {

// Runs the clock for that many seconds, as the timer tells them, and stops it.
void run(Clock& clock, double seconds, int movesMade) {
    constexpr double started = 1000;
    clock.start(started);
    clock.stop(movesMade, started + seconds);
}

TEST(Clock, AllotsMoreTimeWhenAheadAndLessWhenBehindOrShort) {
    struct Case {
        int base, left, increment, opponent, divisor;
    };
    // The allotment is the time left divided by the last column. With 30000 on both clocks it is
    // 30000 / 30 = 1000, or ten seconds; with 20000 against 30000 it falls to 20000 / 50 = 400. An
    // increment of 300 rather than 299 takes the divisor for 1000 left from 60 to 30.
    const Case cases[]{
        {30000, 30000, 0, 30000, 30}, {30000, 20000, 0, 30000, 50}, {30000, 30000, 0, 20000, 15},
        {30000, 23000, 0, 21000, 25}, {30000, 24000, 0, 30000, 30}, {30000, 900, 0, 900, 60},
        {0, 9000, 0, 10000, 35},      {0, 30000, 0, 24000, 20},     {0, 800, 0, 2000, 80},
        {0, 1000, 299, 1000, 60},     {0, 1000, 300, 1000, 30},     {6000, 4000, 100, 5000, 40},
        {4000, 4000, 100, 5000, 30},
    };
    for (const auto& [base, left, increment, opponent, divisor] : cases) {
        const Clock own{.baseTime = base, .timeLeft = left, .increment = increment};
        EXPECT_DOUBLE_EQ(allocateTime(own, {.timeLeft = opponent}), 1.0 * left / divisor);
    }
    // A time below zero allots nothing rather than a negative amount. The difference of these two
    // times does not fit in 32 bits.
    EXPECT_EQ(allocateTime({.timeLeft = -5}, {.timeLeft = INT32_MAX}), 0);
}

// A stop with no moves made ends no move, as the stops of "force" do.
TEST(Clock, ChargesTheCentisecondsRunAndAddsTheIncrementForAMove) {
    Clock clock;
    clock.parseTimeControl("level 0 5 5");
    // Starting from 30000, the first stop gives 30000 - 90 + 500 = 30410. The second charges 1234
    // for 12.345 seconds, as parts of a centisecond are dropped, and 0.004 seconds cost nothing.
    // The last has no move, so 200 is charged and no increment added.
    const std::tuple<double, int, int> stops[]{
        {0.9, 1, 30410}, {12.345, 2, 29676}, {0.004, 3, 30176}, {2, 0, 29976}};
    for (const auto& [seconds, movesMade, left] : stops) {
        run(clock, seconds, movesMade);
        EXPECT_EQ(clock.timeLeft, left) << seconds;
    }
}

TEST(Clock, ThatDoesNotRunIsLeftAsItIsByAStop) {
    // Had these clocks been running, a stop after one move would have added an increment under the
    // first control and a new base time under the second, whose period is one move.
    for (const char* control : {"level 0 5 5", "level 1 5 0"}) {
        Clock clock;
        clock.parseTimeControl(control);
        clock.timeLeft = 1000;
        clock.stop(1, 1000);
        clock.stop(0, 1000);
        EXPECT_EQ(clock.timeLeft, 1000) << control;
    }
}

TEST(Clock, AddsTheBaseTimeToWhatIsLeftAfterTheLastMoveOfEachPeriod) {
    Clock clock;
    clock.parseTimeControl("level 40 5 0");
    clock.timeLeft = 4000;
    // Each run costs 1000. Move 40 leaves 3000 - 1000 + 30000 = 32000, which reads 05:20, and move
    // 80 adds the base time again. No moves made is not the end of a period, although 0 is a
    // multiple of 40.
    const std::pair<int, const char*> stops[]{
        {39, "00:30"}, {40, "05:20"}, {41, "05:10"}, {0, "05:00"}, {80, "09:50"}};
    for (const auto& [movesMade, reading] : stops) {
        run(clock, 10, movesMade);
        EXPECT_EQ(clock.format(), reading) << movesMade;
    }
}

TEST(Clock, CountsATimeToldWhileItRunsFromTheMomentItIsTold) {
    Clock clock;
    clock.parseTimeControl("level 0 5 0");
    clock.start(1000);
    // The 2.5 seconds already run are not charged against the new time. From this moment to the
    // stop half a second passes, so 2900 - 50 = 2850 remain.
    clock.setTimeLeft(2900, 1002.5);
    EXPECT_EQ(clock.format(1002.5), "00:29");
    clock.stop(1, 1003);
    EXPECT_EQ(clock.timeLeft, 2850);

    // A clock that is told its time while it does not run is not started.
    clock.setTimeLeft(6000, 1010);
    clock.stop(2, 1020);
    EXPECT_EQ(clock.timeLeft, 6000);
}

TEST(Clock, ShowsMinutesAndSeconds) {
    // Fractions of a second are cut towards zero on both sides, so -150 reads -00:01. Minutes are
    // not turned into hours.
    const std::pair<int, const char*> cases[]{
        {5999, "00:59"}, {720000, "120:00"}, {-150, "-00:01"}, {-6300, "-01:03"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(Clock{.timeLeft = left}.format(), text);
    EXPECT_EQ((Clock{.timeLeft = 6000, .startTime = 1000, .running = true}.format(1000.01)),
              "00:59");
}

TEST(Clock, ReadsATimeControlAsFarAsItsWordsGo) {
    // A value that no case produces by reading, so a field that still holds it was left alone.
    constexpr int kept = 7;
    struct Case {
        const char* text;
        bool complete;
        std::array<int, 4> movesBaseLeftIncrement;
    };
    // With 40 moves per period the increment is not taken over, and with 0 the period is not. In
    // 1:2:3 the part after the second colon is ignored, giving 62 seconds. Times too large for 32
    // bits stop at INT32_MAX.
    const Case cases[]{
        {"level 40 0:30 9", true, {40, 3000, 3000, kept}},
        {"level x 1:2:3 2", true, {kept, 6200, 6200, 200}},
        {"level 0 :30 0.5", true, {kept, 3000, 3000, 0}},
        {"level 0 999999 99999999", true, {kept, INT32_MAX, INT32_MAX, INT32_MAX}},
        {"level 0 5", false, {kept, kept, 30000, kept}},
        {"level 40", false, {40, kept, kept, kept}},
        {"unknown", false, {kept, kept, kept, kept}},
    };
    for (const auto& [text, complete, fields] : cases) {
        Clock clock{.baseTime = kept, .timeLeft = kept, .increment = kept, .movesPerPeriod = kept};
        EXPECT_EQ(clock.parseTimeControl(text), complete) << text;
        EXPECT_THAT(fields, ElementsAre(clock.movesPerPeriod, clock.baseTime, clock.timeLeft,
                                        clock.increment))
            << text;
    }
}

} // namespace
} // namespace torva
