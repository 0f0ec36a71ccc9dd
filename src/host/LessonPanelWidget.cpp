// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/LessonPanelWidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/BoardCommands.h"
#include "app/KeysShown.h"
#include "text/Translation.h"

namespace avl::host {

namespace {

QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A button that gives a control to the user: a caption, a tooltip that assistive technology
// reads as its description, reached by Tab. A click leaves the keyboard where it was, on the
// board, so that the board's keys go on working for a mouse user.
QPushButton* controlButton(const QString& caption, const QString& tooltip, const QString& name,
                           QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(tooltip);
  button->setAccessibleDescription(tooltip);
  button->setFocusPolicy(Qt::TabFocus);
  // Enter presses it, as Space does.
  button->setAutoDefault(true);
  return button;
}

// The button of a command that a control gives: its caption and tooltip from the command's row.
QPushButton* commandButton(app::BoardCommand command, QWidget* parent) {
  const app::CommandRow& row = app::rowOf(command);
  return controlButton(qt(text::tr(row.label)), qt(app::tooltipOf(row, text::language())),
                       qt(row.id), parent);
}

QLabel* textLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

void showText(QLabel& label, const QString& text) {
  // A label set to the same text again still lays itself out and tells assistive technology.
  if (label.text() != text) label.setText(text);
  label.setVisible(!text.isEmpty());
}

}  // namespace

LessonPanelWidget::LessonPanelWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("lessonPanel"));
  setAccessibleName(qt(text::tr("Übung")));

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  // The texts scroll where they are longer than the buttons are high (the summary of a long
  // lesson): the panel keeps its height, and the board its place above it.
  texts_ = new QScrollArea(this);
  texts_->setObjectName(QStringLiteral("lessonTexts"));
  texts_->setFrameShape(QFrame::NoFrame);
  texts_->setWidgetResizable(true);
  texts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  texts_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  texts_->setFocusPolicy(Qt::NoFocus);
  auto* content = new QWidget(texts_);
  heading_ = textLabel("lessonHeading", content);
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  details_ = textLabel("lessonDetails", content);
  status_ = textLabel("lessonStatus", content);
  auto* textColumn = new QVBoxLayout(content);
  textColumn->setContentsMargins(0, 0, 0, 0);
  textColumn->setSpacing(4);
  textColumn->addWidget(heading_);
  textColumn->addWidget(details_);
  textColumn->addWidget(status_);
  textColumn->addStretch(1);
  texts_->setWidget(content);
  texts_->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  // Only texts that overflow need the keyboard to scroll them.
  connect(texts_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
    texts_->setFocusPolicy(maximum > 0 ? Qt::TabFocus : Qt::NoFocus);
  });

  check_ = commandButton(app::BoardCommand::Check, this);
  showSolution_ = commandButton(app::BoardCommand::ShowSolution, this);
  nextTask_ = commandButton(app::BoardCommand::NextTask, this);
  startAgain_ = commandButton(app::BoardCommand::StartAgain, this);
  leave_ = controlButton(qt(text::tr("Freies Brett")),
                         qt(text::tr("Die Übung verlassen und frei auf dem Brett arbeiten; ihr "
                                     "Fortschritt bleibt gespeichert")),
                         QStringLiteral("leaveLesson"), this);
  connect(check_, &QPushButton::clicked, this, &LessonPanelWidget::checkClicked);
  connect(showSolution_, &QPushButton::clicked, this, &LessonPanelWidget::showSolutionClicked);
  connect(nextTask_, &QPushButton::clicked, this, &LessonPanelWidget::nextTaskClicked);
  connect(startAgain_, &QPushButton::clicked, this, &LessonPanelWidget::startAgainClicked);
  connect(leave_, &QPushButton::clicked, this, &LessonPanelWidget::leaveClicked);

  // The lesson's own buttons in the order a student uses them, leaving the lesson apart.
  auto* buttons = new QGridLayout;
  buttons->setSpacing(6);
  buttons->addWidget(check_, 0, 0);
  buttons->addWidget(showSolution_, 0, 1);
  buttons->addWidget(nextTask_, 0, 2);
  buttons->addWidget(startAgain_, 1, 0);
  buttons->addWidget(leave_, 1, 2);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(8, 6, 8, 6);
  row->setSpacing(12);
  row->addWidget(texts_, 1);
  row->addLayout(buttons);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(line);
  column->addLayout(row);

  setTabOrder(texts_, check_);
  setTabOrder(check_, showSolution_);
  setTabOrder(showSolution_, nextTask_);
  setTabOrder(nextTask_, startAgain_);
  setTabOrder(startAgain_, leave_);
  // The buttons decide the height; the window grows by it when a lesson starts.
  setFixedHeight(sizeHint().height());
}

void LessonPanelWidget::showPanel(const app::LessonPanel& panel, std::string_view status) {
  const std::string_view text = panel.text;
  const std::size_t lineEnd = text.find('\n');
  showText(*heading_, qt(text.substr(0, lineEnd)));
  showText(*details_, lineEnd == std::string_view::npos ? QString() : qt(text.substr(lineEnd + 1)));
  // The status says the panel's text again when a task begins or the summary shows.
  showText(*status_, status == text ? QString() : qt(status));
  check_->setEnabled(panel.canCheck);
  showSolution_->setEnabled(panel.canShowSolution);
  nextTask_->setEnabled(panel.canGoOn);
  startAgain_->setEnabled(!panel.readOnly);
}

}  // namespace avl::host
