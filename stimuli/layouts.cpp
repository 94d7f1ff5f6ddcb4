// The galleries and charts: each box at its place, with the picture it shows.
// Generated pictures come from tools/; the sizes, frames and transparency here are what they must be.

#include "stimuli/layouts.h"

#include <iterator>

namespace stimuli {
namespace {

constexpr Format J = Format::Jpeg;
constexpr Format G = Format::Gif;

// Cartoons: 23 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kCartoons[] = {
    {"Picture24", 4680, 2160, 1215, 1815, J, 0, 0, 0, false, "?"},
    {"Picture23", 5520, 1800, 1815, 1695, J, 0, 0, 0, false, "?"},
    {"Picture22", 7320, 1680, 1815, 1455, J, 0, 0, 0, false, "?"},
    {"Picture21", 8040, 120, 1095, 1815, J, 0, 0, 0, false, "?"},
    {"Picture20", 3720, 960, 1815, 1215, J, 0, 0, 0, false, "?"},
    {"Picture15", 6840, 120, 1815, 1815, J, 0, 0, 0, false, "?"},
    {"Picture2", 5040, 120, 1815, 1815, J, 0, 0, 0, false, "?"},
    {"Picture19", 840, 4200, 1095, 735, J, 0, 0, 0, false, "?"},
    {"Picture17", 120, 4200, 735, 735, J, 0, 0, 0, false, "?"},
    {"Picture16", 3720, 1920, 1335, 1455, J, 0, 0, 0, false, "?"},
    {"Picture14", 1440, 3720, 1455, 1215, J, 0, 0, 0, false, "?"},
    {"Picture13", 3840, 3360, 1815, 1575, J, 0, 0, 0, false, "?"},
    {"Picture12", 5640, 3480, 1695, 1455, J, 0, 0, 0, false, "?"},
    {"Picture11", 120, 120, 1215, 1815, J, 0, 0, 0, false, "?"},
    {"Picture10", 2400, 3360, 1575, 1575, J, 0, 0, 0, false, "?"},
    {"Picture9", 3720, 120, 1335, 1095, J, 0, 0, 0, false, "?"},
    {"Picture8", 120, 3000, 1575, 1215, J, 0, 0, 0, false, "?"},
    {"Picture7", 7320, 3120, 1815, 1815, J, 0, 0, 0, false, "?"},
    {"Picture6", 2520, 1920, 1215, 1455, J, 0, 0, 0, false, "?"},
    {"Picture5", 1320, 1920, 1215, 1935, J, 0, 0, 0, false, "?"},
    {"Picture4", 120, 1800, 1215, 1215, J, 0, 0, 0, false, "?"},
    {"Picture3", 1920, 120, 1815, 1815, J, 0, 0, 0, false, "?"},
    {"Picture1", 720, 120, 1215, 1815, J, 0, 0, 0, false, "?"},
};

// Environments: 16 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kEnvironments[] = {
    {"Picture1", 120, 120, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture2", 2040, 120, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture3", 3960, 120, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture4", 5880, 120, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture5", 120, 1320, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture6", 2040, 1320, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture7", 3960, 1320, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture13", 5880, 1320, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture9", 120, 2520, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture10", 2040, 2520, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture11", 3960, 2520, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture12", 5880, 2520, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture8", 120, 3720, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture16", 2040, 3720, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture15", 3960, 3720, 1935, 1215, J, 0, 0, 0, false, "?"},
    {"Picture14", 5880, 3720, 1935, 1215, J, 0, 0, 0, false, "?"},
};

// Animals: 19 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kAnimals[] = {
    {"Picture23", 120, 3840, 1935, 975, J, 0, 0, 0, false, "?"},
    {"Picture22", 7080, 3120, 1455, 1695, J, 0, 0, 0, false, "?"},
    {"Picture21", 5040, 3960, 2055, 855, J, 0, 0, 0, false, "?"},
    {"Picture20", 1800, 3240, 1935, 1575, J, 0, 0, 0, false, "?"},
    {"Picture19", 7080, 2520, 1455, 735, J, 0, 0, 0, false, "?"},
    {"Picture18", 5400, 2640, 1935, 1455, J, 0, 0, 0, false, "?"},
    {"Picture17", 3720, 3960, 1815, 855, J, 0, 0, 0, false, "?"},
    {"Picture16", 3720, 2760, 1695, 1455, J, 0, 0, 0, false, "?"},
    {"Picture13", 120, 2520, 1695, 1575, J, 0, 0, 0, false, "?"},
    {"Picture12", 7080, 1320, 1455, 1815, J, 0, 0, 0, false, "?"},
    {"Picture11", 5520, 1320, 1695, 1335, J, 0, 0, 0, false, "?"},
    {"Picture10", 3720, 1320, 1815, 1455, J, 0, 0, 0, false, "?"},
    {"Picture9", 1800, 1320, 1935, 1935, J, 0, 0, 0, false, "?"},
    {"Picture8", 120, 1320, 1815, 1215, J, 0, 0, 0, false, "?"},
    {"Picture7", 6840, 120, 1695, 1215, J, 0, 0, 0, false, "?"},
    {"Picture6", 5280, 120, 1695, 1215, J, 0, 0, 0, false, "?"},
    {"Picture5", 3840, 120, 1575, 1215, J, 0, 0, 0, false, "?"},
    {"Picture3", 1920, 120, 2055, 1215, J, 0, 0, 0, false, "?"},
    {"Picture1", 120, 120, 1815, 1215, J, 0, 0, 0, false, "?"},
};

// People: 20 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kPeople[] = {
    {"Picture7", 120, 120, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture2", 1800, 120, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture3", 3360, 120, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture13", 5040, 120, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture20", 6720, 120, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture6", 120, 1200, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture12", 1800, 1200, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture11", 3360, 1200, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture10", 5040, 1200, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture19", 6720, 1200, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture5", 120, 2280, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture1", 1800, 2280, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture8", 3360, 2280, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture9", 5040, 2280, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture18", 6720, 2280, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture4", 120, 3360, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture16", 1800, 3360, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture15", 3360, 3360, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture14", 5040, 3360, 1695, 1095, J, 0, 0, 0, false, "?"},
    {"Picture17", 6720, 3360, 1695, 1095, J, 0, 0, 0, false, "?"},
};

// Texture: 12 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kTexture[] = {
    {"Picture12", 120, 120, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture4", 1680, 120, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture3", 3240, 120, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture2", 4800, 120, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture1", 120, 1200, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture8", 1680, 1200, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture7", 3240, 1200, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture6", 4800, 1200, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture5", 120, 2280, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture11", 1680, 2280, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture10", 3240, 2280, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture9", 4800, 2280, 1575, 1095, J, 0, 0, 0, false, "?"},
};

// Light: 12 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kLight[] = {
    {"Picture12", 120, 120, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture10", 1680, 120, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture9", 3240, 120, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture2", 4800, 120, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture8", 120, 1200, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture6", 1680, 1200, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture5", 3240, 1200, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture1", 4800, 1200, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture7", 120, 2280, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture4", 1680, 2280, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture3", 3240, 2280, 1575, 1095, J, 0, 0, 0, false, "?"},
    {"Picture11", 4800, 2280, 1575, 1095, J, 0, 0, 0, false, "?"},
};

// Kaleidoscopes: 12 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kKaleidoscopes[] = {
    {"Picture1", 120, 120, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture2", 1080, 120, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture3", 2040, 120, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture4", 3000, 120, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture5", 120, 1080, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture6", 1080, 1080, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture7", 2040, 1080, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture8", 3000, 1080, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture9", 120, 2040, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture10", 1080, 2040, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture11", 2040, 2040, 975, 855, J, 0, 0, 0, false, "?"},
    {"Picture12", 3000, 2040, 975, 855, J, 0, 0, 0, false, "?"},
};

// Concept Fan: 1 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kConceptFan[] = {
    {"Picture1", 120, 120, 6735, 5295, J, 0, 0, 0, false, "?"},
};

// The process leading to insight, aha! or eureka: 1 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kInsightChart[] = {
    {"Picture1", 120, 120, 7575, 4815, J, 0, 0, 0, false, "?"},
};

// Themes: 1 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kThemes[] = {
    {"Picture1", 120, 120, 6735, 6255, J, 0, 0, 0, false, "?"},
};

constexpr std::array<PictureLayout, 10> kLayouts = {{
    {Id::Cartoons, "Cartoons", "cartoons", 9225, 5010, BoxStyle::Gallery, kCartoons, std::size(kCartoons)},
    {Id::Environments, "Environments", "environments", 7905, 5040, BoxStyle::Gallery, kEnvironments, std::size(kEnvironments)},
    {Id::Animals, "Animals", "animals", 8670, 4935, BoxStyle::Gallery, kAnimals, std::size(kAnimals)},
    {Id::People, "People", "people", 8535, 4560, BoxStyle::Gallery, kPeople, std::size(kPeople)},
    {Id::Texture, "Texture", "texture", 6480, 3510, BoxStyle::Gallery, kTexture, std::size(kTexture)},
    {Id::Light, "Light", "light", 6480, 3480, BoxStyle::Gallery, kLight, std::size(kLight)},
    {Id::Kaleidoscopes, "Kaleidoscopes", "kaleidoscopes", 4110, 3075, BoxStyle::Gallery, kKaleidoscopes, std::size(kKaleidoscopes)},
    {Id::ConceptFan, "Concept Fan", "conceptfan", 6990, 5550, BoxStyle::Chart, kConceptFan, std::size(kConceptFan)},
    {Id::InsightChart, "The process leading to insight, aha! or eureka", "insight", 7815, 5130, BoxStyle::Chart, kInsightChart, std::size(kInsightChart)},
    {Id::Themes, "Themes", "themes", 6990, 6510, BoxStyle::Chart, kThemes, std::size(kThemes)},
}};

} // namespace

const std::array<PictureLayout, 10> &pictureLayouts()
{
    return kLayouts;
}

const PictureLayout *pictureLayout(Id id)
{
    for (const PictureLayout &layout : kLayouts) {
        if (layout.id == id)
            return &layout;
    }
    return nullptr;
}

QString picturePath(const PictureLayout &layout, const PictureBox &box)
{
    return QStringLiteral(":/%1/%2.%3")
        .arg(QLatin1String(layout.folder), QLatin1String(box.box),
             box.format == Format::Jpeg ? QLatin1String("jpg") : QLatin1String("gif"));
}

} // namespace stimuli
