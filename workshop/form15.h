#pragma once

/*
 * The creative-writing workshop: a window that leads a writer through the
 * script's 57 steps, one per press of its button, and appends what each step
 * gathered to the ideas file the main window names. The step counter lives
 * in the window's tag; closing the window forgets everything but the file.
 */

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace workshop {
struct Step;
enum class Layout;
enum class Record;
} // namespace workshop

class Form15 : public QWidget
{
public:
    explicit Form15(QWidget *parent = nullptr);
    ~Form15() override;

    // Shows the workshop, creating it at its introduction if it is not open.
    static void open();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void press();
    bool writeRecord(const QString &path, workshop::Record kind);
    void finish(const QString &path, int number);
    // Everything on show is in the file: closing now loses nothing.
    void markRecorded();
    // Whether a box holds text typed since the last press recorded the window.
    bool holdsUnrecordedText() const;
    void applyLayout(workshop::Layout layout);
    void showIntroduction();

    QPlainTextEdit *Text6 = nullptr; // the instructions box
    QLabel *Label1 = nullptr;        // the prompt lines
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;             // the step caption
    std::array<QLineEdit *, 5> names{};   // Text1 to Text5
    std::array<QLineEdit *, 5> answers{}; // Text7 to Text11
    QPushButton *Command1 = nullptr;
    QCheckBox *Check10 = nullptr; // "People"
};
