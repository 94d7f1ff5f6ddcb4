#pragma once

/*
 * The program's fixed guidance: the text of the Read Me window and the
 * message of the Info menu's "Suggestions" item.
 */

#include <QString>
#include <QStringList>

namespace info {

// The whole Read Me text, as the Read Me window shows it when it opens:
// paragraphs separated by blank lines, then the signature with the makers'
// web and e-mail addresses on the lines directly under it. Lines end in
// "\r\n"; there is no line break after the last one.
QString readMeText();

// The twelve questions of the makers' study of creativity, each beginning with "...".
QStringList studyQuestions();

// The "Suggestions" message: where to send suggestions and issues.
QString suggestionsText();

} // namespace info
