#pragma once

// Who makes the program and where to find them.
namespace makers {

inline constexpr char kWebAddress[] = "https://www.brightmill.example";
inline constexpr char kEmailAddress[] = "ideas@brightmill.example";
inline constexpr char kTeamName[] = "The Brightmill Team";
// Their study of creativity and innovation, which the Read Me and the workshop's introduction recommend.
inline constexpr char kStudyTitle[] = "The Brightmill Guide to Creativity and Innovation";

} // namespace makers
