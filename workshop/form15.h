#pragma once

/*
 * The creative-writing workshop: a window that leads a writer through the
 * script's 57 steps, one per press of its button, and appends what each step
 * gathered to the ideas file the main window names. Which step comes next is
 * the step engine's (workshop/steps.h); closing the window forgets everything
 * but the file.
 */

#include "ui/context.h"
#include "core/draftsections.h"
#include "core/plans.h"
#include "workshop/steps.h"

#include <QWidget>

#include <QString>

#include <array>
#include <functional>
#include <optional>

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
    Q_OBJECT

public:
    // Records go to the file ideasPath() names at each press that records.
    Form15(brightmill::Context &context, std::function<QString()> ideasPath, QWidget *parent = nullptr);
    ~Form15() override;

    // Shows the workshop, creating it at its introduction if it is not open; its records go to the
    // file ideasPath() names at each press that records.
    static Form15 *open(brightmill::Context &context, const std::function<QString()> &ideasPath);

    // Sets the workshop at the step a draft kept, with the words in its boxes; returns what to tell
    // the user.
    QString restoreDraft(const drafts::WorkshopDraft &kept);
    // What a draft made before the press at a step keeps: what that press records, or nothing for a
    // press that records nothing.
    static std::optional<drafts::WorkshopDraft::Kept> keptAt(int step);
    // What to tell the user of a draft whose words from a step reached the ideas file as the last run
    // ended.
    static QString landedMessage(int step);

    // The step the next press performs: 1 at the introduction.
    int stepToPerform() const { return steps.next(); }

Q_SIGNALS:
    // The workshop has closed: whoever opened it clears what follows it.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void press();
    // Does one thing of the press's plan and says how it went.
    plans::Outcome carryOut(workshop::Action action, const workshop::Plan &plan, const QString &path);
    // Sets the step up on screen, with a message the step shows before its prompt lines; quietly (no
    // message) when a draft is being put back. A message the step shows last comes as it is announced.
    void showStep(const workshop::Step &step, int number, bool quietly);
    QWidget *firstBox() const;
    void announce(const workshop::Step &step, bool recorded);
    bool writeRecord(const QString &path, workshop::Record kind);
    // Everything on show is in the file: closing now loses nothing.
    void markRecorded();
    // Whether a box the next press records holds text typed since the last press.
    bool holdsUnrecordedText() const;
    std::optional<drafts::WorkshopDraft> draft() const;
    void keepDrafts();
    void applyLayout(workshop::Layout layout);
    void showIntroduction();

    brightmill::Context &context;
    std::function<QString()> ideasPath; // where the records go
    QPlainTextEdit *Text6 = nullptr;    // the instructions box
    QLabel *Label1 = nullptr;           // the prompt lines
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;           // the step caption
    std::array<QString, 2> promptLines; // the prompt lines as the record takes them
    workshop::StepEngine steps;
    std::array<QLineEdit *, 5> names{};   // Text1 to Text5
    std::array<QLineEdit *, 5> answers{}; // Text7 to Text11
    QPushButton *Command1 = nullptr;
    QCheckBox *Check10 = nullptr; // "People"
};
