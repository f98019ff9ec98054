#pragma once
// The letter pairs a Dabbit game record ticks, in the order of GameRecord::pairs. The report's
// columns and the class export's pairs field name them alike.

#include <array>
#include <string_view>
#include <tuple>

#include "records/GameRecord.h"

namespace lexova {

inline constexpr std::array<std::string_view, 7> kDabbitPairs = {"oo", "ee", "ea", "oi",
                                                                 "ou", "oa", "ai"};
static_assert(kDabbitPairs.size() == std::tuple_size_v<decltype(GameRecord::pairs)>);

}  // namespace lexova
