/*
 * Makes gmock matchers usable without their namespace, and adds helpers that capture what an
 * action prints and count a part's places in a text.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>

namespace torva {

using testing::AllOf;
using testing::AnyOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// What the action writes to standard output.
std::string outputOf(const auto& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

inline int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    // Going on one character after each hit counts overlapping ones too: "aa" is found twice in
    // "aaa".
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace torva
