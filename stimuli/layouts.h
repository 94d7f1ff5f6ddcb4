#pragma once

/*
 * The picture windows' layouts: for each gallery and chart, its caption, its
 * client size and its boxes, each box with the picture it shows. Places and
 * sizes are in twips from the top-left corner of the client area. In the
 * collage galleries the boxes are listed from the topmost to the lowest.
 * The picture fields are the manifest the embedded files are checked against.
 * Captions, subjects and words are marked for translation in the context
 * "stimuli" and translated where they are shown; box and folder names are not.
 * Each picture is embedded twice: at its own size and, for high-DPI screens,
 * at twice that size ("<box>@2x.<jpg|gif>", Qt's name for it), drawn afresh
 * with the same content, so that a box shows the same part of it either way.
 * A chart, whose words are drawn in, is embedded once more for each language
 * it is drawn in ("<box>.de.gif" beside "<box>.gif"), and the window shows the
 * one for the language its texts are in.
 */

#include "stimuli/stimuli.h"

#include <QString>

#include <cstddef>

namespace stimuli {

enum class BoxStyle {
    Gallery, // flat, a one-pixel border, window colour inside
    Chart,   // sunken, a two-pixel border, dialog face inside
};

enum class Format { Jpeg, Gif };

struct PictureBox {
    const char *box; // the box's name, also the picture's file name
    int left, top, width, height;
    Format format;
    int pixelWidth, pixelHeight;
    int frames;                  // an animated picture is shown still, at its first frame
    bool transparent;            // transparent pixels show the box's background
    const char *subject;         // a few words on what the picture shows, for screen readers
    const char *words = nullptr; // a chart's text, read out as the picture's description
};

struct PictureLayout {
    Id id;
    const char *caption;
    const char *folder; // where its pictures are embedded: ":/<folder>/<box>.<jpg|gif>"
    int clientWidth, clientHeight;
    BoxStyle style;
    const PictureBox *boxes;
    std::size_t count;
};

// The layout of a gallery or chart window; null for the word-list windows.
const PictureLayout *pictureLayout(Id id);

// Every gallery and chart layout, in window order.
struct PictureLayouts {
    const PictureLayout *first;
    std::size_t count;
    const PictureLayout *begin() const { return first; }
    const PictureLayout *end() const { return first + count; }
};
PictureLayouts pictureLayouts();

// The embedded file of a box: at the picture's own size, or with scale 2 its @2x file; in English,
// or drawn in another language ("de": "<box>.de.gif", "<box>.de@2x.gif"), as the charts are.
QString picturePath(const PictureLayout &layout, const PictureBox &box, int scale = 1,
                    const QString &language = QString());

// The language the pictures are drawn in for the texts loaded now ("en", "de"): the translation of the
// marker text "picture language", so that a window knows it from the translator installed, as it
// knows its texts; "en" when that text has none.
QString pictureLanguage();

// The file a box shows: its picture in pictureLanguage() where one is embedded (the charts, with
// their words written in), otherwise the English one.
QString shownPicturePath(const PictureLayout &layout, const PictureBox &box, int scale = 1);

} // namespace stimuli
