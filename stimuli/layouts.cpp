// The galleries and charts: each box at its place, with the picture it shows.
// Generated pictures come from tools/; the sizes, frames and transparency here are what they must be.

#include "stimuli/layouts.h"

#include <QCoreApplication>
#include <QFile>

#include <iterator>

namespace stimuli {
namespace {

// J and G shorten the format column of the tables below. picturePath turns Format::Jpeg into a
// .jpg file name and any other format into .gif, so this column must match the file actually
// stored for each box.
constexpr Format J = Format::Jpeg;
// In the rows here, every box with more than one frame or with the transparent flag set is marked
// G. The JPEG rows all have one frame and no transparency.
constexpr Format G = Format::Gif;

// Cartoons: 23 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kCartoons[] = {
    {"Picture24", 4680, 2160, 1215, 1815, G, 100, 135, 8, true,
     QT_TRANSLATE_NOOP("stimuli", "A snowman waving in the snow")},
    {"Picture23", 5520, 1800, 1815, 1695, J, 86, 135, 1, false, QT_TRANSLATE_NOOP("stimuli", "A pirate with a parrot")},
    {"Picture22", 7320, 1680, 1815, 1455, G, 110, 125, 6, true,
     QT_TRANSLATE_NOOP("stimuli", "A dog with a bone, wagging")},
    {"Picture21", 8040, 120, 1095, 1815, G, 74, 123, 7, true, QT_TRANSLATE_NOOP("stimuli", "A chef tossing a pancake")},
    {"Picture20", 3720, 960, 1815, 1215, G, 105, 95, 12, true,
     QT_TRANSLATE_NOOP("stimuli", "A frog jumping off a lily pad")},
    {"Picture15", 6840, 120, 1815, 1815, G, 120, 127, 6, true,
     QT_TRANSLATE_NOOP("stimuli", "A wizard casting a sparkly spell")},
    {"Picture2", 5040, 120, 1815, 1815, G, 140, 120, 8, true,
     QT_TRANSLATE_NOOP("stimuli", "A clown juggling three balls")},
    {"Picture19", 840, 4200, 1095, 735, G, 70, 80, 6, true, QT_TRANSLATE_NOOP("stimuli", "A crab snapping its claws")},
    {"Picture17", 120, 4200, 735, 735, G, 50, 50, 8, false,
     QT_TRANSLATE_NOOP("stimuli", "A chick peeping out of its egg")},
    {"Picture16", 3720, 1920, 1335, 1455, G, 60, 100, 8, true,
     QT_TRANSLATE_NOOP("stimuli", "A cactus dancing in its pot")},
    {"Picture14", 1440, 3720, 1455, 1215, G, 93, 135, 1, true,
     QT_TRANSLATE_NOOP("stimuli", "A cheeky ghost saying boo")},
    {"Picture13", 3840, 3360, 1815, 1575, G, 120, 120, 12, true,
     QT_TRANSLATE_NOOP("stimuli", "A long-necked dinosaur munching a leaf")},
    {"Picture12", 5640, 3480, 1695, 1455, G, 100, 135, 10, true,
     QT_TRANSLATE_NOOP("stimuli", "A kid superhero with a flapping cape")},
    {"Picture11", 120, 120, 1215, 1815, G, 80, 120, 6, true, QT_TRANSLATE_NOOP("stimuli", "A robot waving hello")},
    {"Picture10", 2400, 3360, 1575, 1575, G, 100, 100, 6, true,
     QT_TRANSLATE_NOOP("stimuli", "A furry monster munching a cookie")},
    {"Picture9", 3720, 120, 1335, 1095, G, 90, 100, 8, true,
     QT_TRANSLATE_NOOP("stimuli", "A pig flying on little wings")},
    {"Picture8", 120, 3000, 1575, 1215, G, 100, 80, 10, true,
     QT_TRANSLATE_NOOP("stimuli", "A startled chicken jumping")},
    {"Picture7", 7320, 3120, 1815, 1815, G, 120, 120, 6, true,
     QT_TRANSLATE_NOOP("stimuli", "An alien waving from its flying saucer")},
    {"Picture6", 2520, 1920, 1215, 1455, G, 100, 100, 4, true, QT_TRANSLATE_NOOP("stimuli", "A ginger cat blinking")},
    {"Picture5", 1320, 1920, 1215, 1935, G, 80, 130, 8, true,
     QT_TRANSLATE_NOOP("stimuli", "A penguin wobbling on ice skates")},
    {"Picture4", 120, 1800, 1215, 1215, G, 80, 80, 8, true, QT_TRANSLATE_NOOP("stimuli", "An octopus waving its arms")},
    {"Picture3", 1920, 120, 1815, 1815, G, 120, 120, 8, true,
     QT_TRANSLATE_NOOP("stimuli", "A hippo ballerina spinning on tiptoe")},
    {"Picture1", 720, 120, 1215, 1815, G, 120, 130, 7, true, QT_TRANSLATE_NOOP("stimuli", "A giraffe chewing a leaf")},
};

// Environments: 16 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kEnvironments[] = {
    {"Picture1", 120, 120, 1935, 1215, J, 129, 88, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Sea cliffs above a blue ocean")},
    {"Picture2", 2040, 120, 1935, 1215, J, 141, 108, 1, false, QT_TRANSLATE_NOOP("stimuli", "Desert dunes at sunset")},
    {"Picture3", 3960, 120, 1935, 1215, J, 133, 95, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Pine forest under a blue sky")},
    {"Picture4", 5880, 120, 1935, 1215, J, 137, 90, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Snowy mountains above an alpine lake")},
    {"Picture5", 120, 1320, 1935, 1215, J, 131, 102, 1, false, QT_TRANSLATE_NOOP("stimuli", "City skyline at night")},
    {"Picture6", 2040, 1320, 1935, 1215, J, 139, 97, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Log cabin in a snowfield")},
    {"Picture7", 3960, 1320, 1935, 1215, J, 135, 88, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Lone tree in a wheat field")},
    {"Picture13", 5880, 1320, 1935, 1215, J, 138, 100, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Erupting volcano with lava")},
    {"Picture9", 120, 2520, 1935, 1215, J, 140, 92, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Palm tree on a tropical beach")},
    {"Picture10", 2040, 2520, 1935, 1215, J, 132, 99, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Waterfall into a misty pool")},
    {"Picture11", 3960, 2520, 1935, 1215, J, 136, 106, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Lake at dawn with reflections")},
    {"Picture12", 5880, 2520, 1935, 1215, J, 134, 93, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Farmhouse among rolling green hills")},
    {"Picture8", 120, 3720, 1935, 1215, J, 130, 104, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "River winding through a green valley")},
    {"Picture16", 2040, 3720, 1935, 1215, J, 133, 107, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Red rock canyon with a river")},
    {"Picture15", 3960, 3720, 1935, 1215, J, 141, 89, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Autumn woodland with fallen leaves")},
    {"Picture14", 5880, 3720, 1935, 1215, J, 129, 96, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Iceberg under the northern lights")},
};

// Animals: 19 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kAnimals[] = {
    {"Picture23", 120, 3840, 1935, 975, J, 131, 96, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A whale spouting in the ocean")},
    {"Picture22", 7080, 3120, 1455, 1695, J, 149, 112, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A giraffe beside an acacia tree")},
    {"Picture21", 5040, 3960, 2055, 855, J, 141, 106, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A tortoise walking on the sand")},
    {"Picture20", 1800, 3240, 1935, 1575, J, 149, 113, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "An elephant by a waterhole")},
    {"Picture19", 7080, 2520, 1455, 735, J, 132, 68, 1, false, QT_TRANSLATE_NOOP("stimuli", "A frog on a lily pad")},
    {"Picture18", 5400, 2640, 1935, 1455, J, 134, 99, 1, false, QT_TRANSLATE_NOOP("stimuli", "A lion on the savanna")},
    {"Picture17", 3720, 3960, 1815, 855, J, 122, 72, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A rabbit sitting in the grass")},
    {"Picture16", 3720, 2760, 1695, 1455, J, 129, 97, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A zebra on the grassland")},
    {"Picture13", 120, 2520, 1695, 1575, J, 115, 149, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "An octopus on the sea floor")},
    {"Picture12", 7080, 1320, 1455, 1815, J, 98, 97, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "An owl on a branch at night")},
    {"Picture11", 5520, 1320, 1695, 1335, J, 116, 87, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A fox sitting in autumn leaves")},
    {"Picture10", 3720, 1320, 1815, 1455, J, 134, 101, 1, false, QT_TRANSLATE_NOOP("stimuli", "A horse in a meadow")},
    {"Picture9", 1800, 1320, 1935, 1935, J, 132, 132, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A flamingo standing in a lagoon")},
    {"Picture8", 120, 1320, 1815, 1215, J, 116, 83, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A dog playing on the lawn")},
    {"Picture7", 6840, 120, 1695, 1215, J, 134, 101, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A parrot perched on a branch")},
    {"Picture6", 5280, 120, 1695, 1215, J, 110, 146, 1, false, QT_TRANSLATE_NOOP("stimuli", "A cat sitting on a rug")},
    {"Picture5", 3840, 120, 1575, 1215, J, 100, 100, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A butterfly resting on a flower")},
    {"Picture3", 1920, 120, 2055, 1215, J, 132, 88, 1, false, QT_TRANSLATE_NOOP("stimuli", "A brown bear by a river")},
    {"Picture1", 120, 120, 1815, 1215, J, 119, 79, 1, false, QT_TRANSLATE_NOOP("stimuli", "A penguin on the ice")},
};

// People: 20 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kPeople[] = {
    {"Picture7", 120, 120, 1695, 1095, J, 149, 125, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Two men riding camels in the desert")},
    {"Picture2", 1800, 120, 1575, 1095, J, 106, 80, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A man standing alone in a field")},
    {"Picture3", 3360, 120, 1695, 1095, J, 140, 100, 1, false, QT_TRANSLATE_NOOP("stimuli", "A child flying a kite")},
    {"Picture13", 5040, 120, 1695, 1095, J, 120, 90, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A chef cooking at the stove")},
    {"Picture20", 6720, 120, 1695, 1095, J, 131, 104, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A woman reading on a park bench")},
    {"Picture6", 120, 1200, 1695, 1095, J, 145, 96, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A cyclist on a country road")},
    {"Picture12", 1800, 1200, 1575, 1095, J, 110, 84, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A musician playing the guitar")},
    {"Picture11", 3360, 1200, 1695, 1095, J, 128, 116, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A family having a picnic")},
    {"Picture10", 5040, 1200, 1695, 1095, J, 136, 90, 1, false, QT_TRANSLATE_NOOP("stimuli", "A runner on the track")},
    {"Picture19", 6720, 1200, 1695, 1095, J, 117, 98, 1, false, QT_TRANSLATE_NOOP("stimuli", "A painter at an easel")},
    {"Picture5", 120, 2280, 1695, 1095, J, 124, 88, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A gardener watering the flowers")},
    {"Picture1", 1800, 2280, 1575, 1095, J, 112, 85, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A teacher at the blackboard")},
    {"Picture8", 3360, 2280, 1695, 1095, J, 147, 110, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A diver swimming among fish")},
    {"Picture9", 5040, 2280, 1695, 1095, G, 114, 101, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A couple dancing together")},
    {"Picture18", 6720, 2280, 1695, 1095, J, 130, 95, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A fisherman in a rowing boat")},
    {"Picture4", 120, 3360, 1695, 1095, J, 126, 108, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "An elderly couple walking arm in arm")},
    {"Picture16", 1800, 3360, 1575, 1095, J, 108, 92, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A doctor with a clipboard")},
    {"Picture15", 3360, 3360, 1695, 1095, J, 118, 122, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A mountaineer near the summit")},
    {"Picture14", 5040, 3360, 1695, 1095, J, 142, 106, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "A skateboarder jumping in the street")},
    {"Picture17", 6720, 3360, 1695, 1095, J, 134, 87, 1, false, QT_TRANSLATE_NOOP("stimuli", "A girl walking her dog")},
};

// Texture: 12 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kTexture[] = {
    {"Picture12", 120, 120, 1575, 1095, J, 132, 106, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Soap bubbles on blue water")},
    {"Picture4", 1680, 120, 1575, 1095, J, 128, 100, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Furrowed tree bark with lichen")},
    {"Picture3", 3240, 120, 1575, 1095, J, 115, 90, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Woven indigo and cream cloth")},
    {"Picture2", 4800, 120, 1575, 1095, J, 149, 112, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Planks of warm wood grain")},
    {"Picture1", 120, 1200, 1575, 1095, J, 107, 86, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Old stone wall with mortar")},
    {"Picture8", 1680, 1200, 1575, 1095, J, 136, 97, 1, false, QT_TRANSLATE_NOOP("stimuli", "Cushion of green moss")},
    {"Picture7", 3240, 1200, 1575, 1095, J, 111, 104, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Sand ripples with shells")},
    {"Picture6", 4800, 1200, 1575, 1095, J, 140, 88, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Crumpled sheet of notebook paper")},
    {"Picture5", 120, 2280, 1575, 1095, J, 120, 95, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Rust on blue painted steel")},
    {"Picture11", 1680, 2280, 1575, 1095, J, 118, 87, 1, false, QT_TRANSLATE_NOOP("stimuli", "Stitched brown leather")},
    {"Picture10", 3240, 2280, 1575, 1095, J, 145, 92, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Brushed steel plate with screws")},
    {"Picture9", 4800, 2280, 1575, 1095, J, 124, 110, 1, false, QT_TRANSLATE_NOOP("stimuli", "Cracked dry mud")},
};

// Light: 12 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kLight[] = {
    {"Picture12", 120, 120, 1575, 1095, J, 129, 136, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Crescent moon and starry sky")},
    {"Picture10", 1680, 120, 1575, 1095, J, 123, 88, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Sunset glow over the sea")},
    {"Picture9", 3240, 120, 1575, 1095, J, 140, 130, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Prism splitting light into colours")},
    {"Picture2", 4800, 120, 1575, 1095, J, 144, 142, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Candle flame in the dark")},
    {"Picture8", 120, 1200, 1575, 1095, J, 114, 101, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Fireworks over a city river")},
    {"Picture6", 1680, 1200, 1575, 1095, J, 138, 90, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Sunbeams through a misty forest")},
    {"Picture5", 3240, 1200, 1575, 1095, J, 117, 125, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Rainbow over green hills")},
    {"Picture1", 4800, 1200, 1575, 1095, J, 111, 85, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Sunburst through storm clouds")},
    {"Picture7", 120, 2280, 1575, 1095, J, 126, 118, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Lighthouse beam at night")},
    {"Picture4", 1680, 2280, 1575, 1095, J, 131, 110, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Bokeh of coloured lights")},
    {"Picture3", 3240, 2280, 1575, 1095, J, 120, 96, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Neon heart and star glowing")},
    {"Picture11", 4800, 2280, 1575, 1095, J, 135, 107, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Lamp-lit window at night")},
};

// Kaleidoscopes: 12 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent; subject
constexpr PictureBox kKaleidoscopes[] = {
    {"Picture1", 120, 120, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Kaleidoscope star of ruby and gold")},
    {"Picture2", 1080, 120, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Sapphire and emerald kaleidoscope rosette")},
    {"Picture3", 2040, 120, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Amethyst kaleidoscope flower")},
    {"Picture4", 3000, 120, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Peacock teal and saffron kaleidoscope")},
    {"Picture5", 120, 1080, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Sunset orange kaleidoscope mandala")},
    {"Picture6", 1080, 1080, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Ice blue crystal kaleidoscope")},
    {"Picture7", 2040, 1080, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Citrus green and orange kaleidoscope")},
    {"Picture8", 3000, 1080, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Electric magenta and cyan kaleidoscope")},
    {"Picture9", 120, 2040, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Autumn amber stained-glass kaleidoscope")},
    {"Picture10", 1080, 2040, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Rose quartz and lavender kaleidoscope")},
    {"Picture11", 2040, 2040, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Turquoise and topaz kaleidoscope")},
    {"Picture12", 3000, 2040, 975, 855, J, 64, 60, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Jade, ruby and gold kaleidoscope")},
};

// The language the charts are drawn in for the texts loaded now: the code each translation gives
// for this text; English where none is loaded.
//: The code of this language, as in the charts' file names (Picture1.de.gif): "de" for German.
constexpr char kPictureLanguage[] = QT_TRANSLATE_NOOP("stimuli", "picture language");
// The language the untranslated charts are drawn in. picturePath leaves the language part out of a
// file name for this language, as it does for an empty one, and pictureLanguage answers with it
// when no translation supplies a code. So the source pictures sit under plain names such as
// Picture1.gif.
constexpr char kSourceLanguage[] = "en";

// The words of each chart, in reading order, for screen readers: what the chart shows in its
// window (tools/cartoons/charts.py draws them).
constexpr char kConceptFanWords[] =
    QT_TRANSLATE_NOOP("stimuli", "Concept fan, a worked example. The problem: Reduce traffic in town. Solutions "
                                 "fanning out from it: Car sharing; Better buses; Cycle lanes; Park and ride; "
                                 "Road tolls. Why? Broader concept: Fewer journeys. Ideas fanning out from it: "
                                 "Work from home; Local shops; Online delivery; Walk to school. Stuck? Step back "
                                 "from the problem to a broader concept (ask \"why?\"), then fan out new ideas "
                                 "from that concept as well as from the problem.");
// Like the other two word strings, this one is given as the last field of its chart's single box;
// the gallery rows give no such field. It is marked in the "stimuli" context along with the chart
// titles, so the words can come from the same translation that pictureLanguage uses to choose the
// chart picture.
constexpr char kInsightChartWords[] =
    QT_TRANSLATE_NOOP("stimuli", "The process leading to insight. Aha! or eureka: how to make the bright idea "
                                 "more likely. 1, Identify the problem. 2, Gather information. 3, Work on it "
                                 "hard. 4, Step away. 5, Keep thinking about it. Over stages 3 to 5: Let the "
                                 "unconscious mind take over. Feedback: go back and forth between the stages as "
                                 "often as needed until the insight comes.");
// The accented e is written as a universal character name. The source file stays ASCII while the
// string still carries the accented letter, encoded in the execution character set.
constexpr char kThemesWords[] =
    QT_TRANSLATE_NOOP("stimuli", "Themes. How can the museum attract more visitors? Exhibits: Hands-on displays; "
                                 "Night tours. Events: Family days; Late openings. Publicity: Posters in town; "
                                 "Social media. Comfort: More seating; Better caf\u00e9. Prices: Family tickets; "
                                 "Free Sundays.");

// Concept Fan: 1 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent;
// subject; words
constexpr PictureBox kConceptFan[] = {
    {"Picture1", 120, 120, 6735, 5295, G, 450, 350, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Concept fan: reducing traffic in town"), kConceptFanWords},
};

// The process leading to insight, aha! or eureka: 1 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent;
// subject; words
constexpr PictureBox kInsightChart[] = {
    {"Picture1", 120, 120, 7575, 4815, G, 520, 400, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Five stages leading to insight"), kInsightChartWords},
};

// Themes: 1 boxes.
// box, left, top, width, height (twips); format, picture width, height (pixels), frames, transparent;
// subject; words
constexpr PictureBox kThemes[] = {
    {"Picture1", 120, 120, 6735, 6255, G, 450, 450, 1, false,
     QT_TRANSLATE_NOOP("stimuli", "Themes and ideas around a problem"), kThemesWords},
};

// One row per window: its Id, its title marked for translation, the resource folder that
// picturePath puts in front of each box name, two sizes, whether the boxes form a gallery or a
// chart, and the box table with its count. The count comes from std::size, so it cannot fall out
// of step with the box table. The folder is never translated; only the title is. pictureLayout
// returns the first row with a given Id, so each Id must appear once: a second row for the same Id
// could never be found.
constexpr PictureLayout kLayouts[] = {
    {Id::Cartoons, QT_TRANSLATE_NOOP("stimuli", "Cartoons"), "cartoons", 9225, 5010, BoxStyle::Gallery, kCartoons,
     std::size(kCartoons)},
    {Id::Environments, QT_TRANSLATE_NOOP("stimuli", "Environments"), "environments", 7905, 5040, BoxStyle::Gallery,
     kEnvironments, std::size(kEnvironments)},
    {Id::Animals, QT_TRANSLATE_NOOP("stimuli", "Animals"), "animals", 8670, 4935, BoxStyle::Gallery, kAnimals,
     std::size(kAnimals)},
    {Id::People, QT_TRANSLATE_NOOP("stimuli", "People"), "people", 8535, 4560, BoxStyle::Gallery, kPeople,
     std::size(kPeople)},
    {Id::Texture, QT_TRANSLATE_NOOP("stimuli", "Texture"), "texture", 6480, 3510, BoxStyle::Gallery, kTexture,
     std::size(kTexture)},
    {Id::Light, QT_TRANSLATE_NOOP("stimuli", "Light"), "light", 6480, 3480, BoxStyle::Gallery, kLight,
     std::size(kLight)},
    {Id::Kaleidoscopes, QT_TRANSLATE_NOOP("stimuli", "Kaleidoscopes"), "kaleidoscopes", 4110, 3075, BoxStyle::Gallery,
     kKaleidoscopes, std::size(kKaleidoscopes)},
    {Id::ConceptFan, QT_TRANSLATE_NOOP("stimuli", "Concept Fan"), "conceptfan", 6990, 5550, BoxStyle::Chart,
     kConceptFan, std::size(kConceptFan)},
    {Id::InsightChart, QT_TRANSLATE_NOOP("stimuli", "The process leading to insight, aha! or eureka"), "insight", 7815,
     5130, BoxStyle::Chart, kInsightChart, std::size(kInsightChart)},
    {Id::Themes, QT_TRANSLATE_NOOP("stimuli", "Themes"), "themes", 6990, 6510, BoxStyle::Chart, kThemes,
     std::size(kThemes)},
};

} // namespace

// Hands out the whole table as its first row and its row count, in the order the rows are written.
// The table is a namespace-scope constexpr array with static storage, so the pointer stays valid
// for the life of the program and callers may keep it.
PictureLayouts pictureLayouts()
{
    // The count is taken from the array itself, so a row added to kLayouts is included here with
    // no other change.
    return {kLayouts, std::size(kLayouts)};
}

// Finds the row for an Id by a linear scan of the ten rows, returning a pointer into kLayouts. It
// returns null when no row carries the Id, so callers must check the result before using it.
const PictureLayout *pictureLayout(Id id)
{
    // The loop binds each row by reference, so the pointer returned points at the row inside
    // kLayouts itself, not at a copy that would be gone once the function returns.
    for (const PictureLayout &layout : kLayouts) {
        // Ids are compared by value, and the first matching row is returned at once; rows after it
        // are never read.
        if (layout.id == id)
            return &layout;
    }
    // Reached only for an Id value that no row in kLayouts lists.
    return nullptr;
}

QString picturePath(const PictureLayout &layout, const PictureBox &box, int scale, const QString &language)
{
    // An empty language and the source language both select the plain file name, with no
    // dot-and-code part before the scale and extension.
    const bool source = language.isEmpty() || language == QLatin1String(kSourceLanguage);
    // The ":/" prefix addresses Qt's resource system, so pictures are looked up among the
    // resources built into the program. The five-argument arg() replaces %1 to %5 in one pass, so
    // text inserted for one placeholder is not rescanned for the next. A scale of 1 adds no "@1x"
    // part, which keeps the basic pictures under their plain names.
    return QStringLiteral(":/%1/%2%3%4.%5")
        .arg(QLatin1String(layout.folder), QLatin1String(box.box),
             source ? QString() : QLatin1Char('.') + language,
             scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale),
             box.format == Format::Jpeg ? QLatin1String("jpg") : QLatin1String("gif"));
}

// Asks the loaded translations for the code of the language the charts should be drawn in.
// translate returns its source text unchanged when no loaded translation has the entry, so a
// result equal to the marker text means no code was given, and the answer is "en". For example, a
// German translation that gives "de" yields "de", and no translation yields "en".
QString pictureLanguage()
{
    // The context "stimuli" must match the one kPictureLanguage was marked with; otherwise the
    // lookup would always miss and every language would get the source-language charts.
    const QString translated = QCoreApplication::translate("stimuli", kPictureLanguage);
    // A translation whose entry is the marker text itself, unchanged, is treated the same as
    // having no entry and also yields "en".
    return translated == QLatin1String(kPictureLanguage) ? QString::fromLatin1(kSourceLanguage) : translated;
}

// Returns the path of the picture to show: the file drawn for the current language when the
// resources hold one, and otherwise the path picturePath gives with its default language argument,
// at the same scale. With French loaded, for instance, the first path tried for the insight chart
// at scale 1 is ":/insight/Picture1.fr.gif". With "en" loaded, the first path is already the plain
// name.
QString shownPicturePath(const PictureLayout &layout, const PictureBox &box, int scale)
{
    // QFile::exists also answers for ":/" resource paths, so a missing translated picture is
    // caught here, before any loading. The scale is the same in both attempts, so a missing
    // translated @2x picture falls back to the fallback path's @2x picture, not to another scale.
    const QString translated = picturePath(layout, box, scale, pictureLanguage());
    return QFile::exists(translated) ? translated : picturePath(layout, box, scale);
}

} // namespace stimuli
