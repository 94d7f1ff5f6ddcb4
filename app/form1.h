#pragma once

/*
 * The main window: the exercise loop. Each press of the main button records
 * the exercise just finished with its five answers (in the log box and the
 * ideas file), draws the next exercise at random and puts it on show. The
 * window also carries the ideas-file row, the timer and stimulus check boxes,
 * the Read Me button, the Info menu and the hidden workshop entry points.
 */

#include "catalogue/catalogue.h"
#include "ui/context.h"
#include "core/draftsections.h"
#include "core/loop.h"
#include "core/minutetimer.h"
#include "core/plans.h"
#include "ui/layout.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class Form15;
class QAction;
class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
namespace ui {
class WarningBar;
}

class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(brightmill::Context &context, QWidget *parent = nullptr);
    ~Form1() override;

    // One minute of the exercise timer has passed.
    void tick();
    // The minutes the timer has counted.
    QString minutesCounted() const { return minuteTimer.minutes(); }

    // Puts back the exercise and the words a draft kept, as the last run left them; returns what
    // to tell the user.
    QString restoreDraft(const drafts::MainDraft &kept);
    // What to tell the user of a draft whose answers to the exercise reached the ideas file as the
    // last run ended.
    static QString landedMessage(int exercise);
    // Opens the workshop, or brings it forward; its closing clears the hidden entry that opened it.
    Form15 *openWorkshop();
    // The path box: the ideas file the user named.
    QString ideasPath() const;
    void setIdeasPath(const QString &path);

    // Keeps the path box's text for the next start; warns when it cannot, unless told to be quiet.
    void keepPath(bool quietly = false);

    // The file dialog "Choose a file to store ideas" opens, not yet shown: in the folder of the file
    // the path box names, that file chosen, or else in the home folder.
    std::unique_ptr<QFileDialog> fileDialog();

    // A warning of the program's own (a draft kept somewhere it should not be), shown above the
    // answers without taking the focus, until the user closes it or clearWarning() takes it away.
    void showWarning(const QString &text);
    void clearWarning();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    QAction *windowKey(const QString &name, const QList<QKeySequence> &keys);
    void startUp();
    void connectControls();

    // Whether an answer box holds text typed since the last press that a press would record.
    bool holdsUnrecordedAnswers() const;
    // What a draft keeps of this window: nothing while it holds nothing a press would record and
    // no path the settings do not hold.
    std::optional<drafts::MainDraft> draft() const;
    void keepDrafts();
    void clearWorkshopEntry();

    // What a press has done so far, as its plan is carried out.
    struct Pressing {
        QString path;                    // the path box at the press
        int number = 0;                  // the exercise drawn
        const QWidget *beside = nullptr; // the window it opened beside the answers
    };
    void pressMainButton();
    // Does one thing of the press's plan and says how it went.
    plans::Outcome carryOut(loop::Action action, const loop::Plan &plan, Pressing &pressing);
    bool recordExercise(const QString &path);
    void chooseFile();
    void openFile();
    void setTimer();
    void cancelTimer();

    brightmill::Context &context;
    QPlainTextEdit *Text1 = nullptr;      // the exercise on show
    std::array<QLineEdit *, 5> answers{}; // Text2 to Text6
    QLineEdit *Text7 = nullptr;           // the ideas file's path
    QPlainTextEdit *Text8 = nullptr;      // the log
    QCheckBox *Check1 = nullptr;          // problem identification only
    QCheckBox *Check2 = nullptr;          // solution generation only
    QCheckBox *Check3 = nullptr;          // "Set Timer"
    QCheckBox *Check9 = nullptr;          // "Cancel Timer"
    QCheckBox *Check15 = nullptr;         // the workshop's hidden entry
    QPushButton *Command1 = nullptr;      // "Start", then "Next Step"
    QTimer *Timer1 = nullptr;
    ui::WarningBar *warningBar = nullptr; // the program's own warnings, above the answers
    ui::Built controls;                   // every control of the layout, the ones above too

    loop::ExerciseLoop exerciseLoop{catalogue::kFirst, catalogue::kLastProblem, catalogue::kLast};
    MinuteTimer minuteTimer; // its length kept here too, in case the settings cannot store it
    bool timerUnstoredToldOnce = false;
    QString storedPath; // the path the settings hold, as far as this run knows
};
