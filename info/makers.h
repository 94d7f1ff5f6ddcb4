#pragma once

// Who makes the program and where to find them.
namespace makers {

inline constexpr char kWebAddress[] = "https://www.brightmill.example";
inline constexpr char kEmailAddress[] = "ideas@brightmill.example";
inline constexpr char kTeamName[] = "The Brightmill Team";

} // namespace makers
