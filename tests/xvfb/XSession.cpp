// SPDX-License-Identifier: GPL-3.0-or-later

#include "XSession.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

namespace avl::xvfb {

namespace {

// Drives a board program through the X server from outside, by running command-line tools and
// parsing what they print. The constructor starts the process, polls for a visible window by its
// title and stores its id, which the window queries then pass to the tools. Positions come from
// two sources: the tools report the client rectangle and frame, and pixels of a screenshot locate
// the board and the menu entries within it. Input goes to the pointer or the active window, so
// callers first move the pointer or activate the window. Lengths on the board are multiplied by
// the display scale to get device pixels.
constexpr int kDividerLeft = 184;
constexpr int kDividerTop = 8;
constexpr int kDividerLength = 625;

// Takes the first number after the label and a colon, with an optional minus sign, since a window
// can lie left of or above the screen. A label that is absent gives -1.
int fieldOf(const QString& text, const QString& label) {
  const QRegularExpression field(QRegularExpression::escape(label) + R"(:\s*(-?\d+))");
  const auto match = field.match(text);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool isDark(QRgb pixel) {
  return qGray(pixel) < 96;
}

}  // namespace

QProcessEnvironment languagePinned() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // These three take precedence over LANG, so setting LANG alone would have no effect while one of
  // them is present.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(name);
  environment.insert("LANG", "C");
  return environment;
}

QString runTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The callers search the output for English labels and decode it as UTF-8, so the tool must not
  // follow the machine's locale.
  environment.insert("LC_ALL", "C.UTF-8");
  process.setProcessEnvironment(environment);
  process.start(tool, arguments);
  // waitForFinished also returns false when the tool could not be started, so a missing tool, a
  // timeout, a crash and a non-zero exit code all end in a warning and an empty string.
  if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning("%s %s failed: %s", qPrintable(tool), qPrintable(arguments.join(' ')),
             process.readAllStandardError().constData());
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The condition is tested before the clock, so it runs at least once even with zero seconds. The
// limit is looked at only between tests; a condition that runs slow tools can overrun it.
bool waitUntil(const std::function<bool()>& condition, double seconds) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (static_cast<double>(timer.elapsed()) > seconds * 1000) return false;
    QCoreApplication::processEvents();
    QThread::msleep(50);
  }
  return true;
}

QImage screenshot() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
      QImage::Format_RGB32);
}

bool carriesPicture(const QList<QImage>& offered, const QImage& expected) {
  // In premultiplied form a fully transparent pixel is all zero whatever colour it had, so
  // invisible colour differences do not count. Each channel may then differ by 1.
  const QImage want = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (const QImage& picture : offered) {
    if (picture.size() != want.size()) continue;
    const QImage got = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool same = true;
    for (int y = 0; y < want.height() && same; ++y) {
      for (int x = 0; x < want.width() && same; ++x) {
        const QRgb a = got.pixel(x, y);
        const QRgb b = want.pixel(x, y);
        same = std::abs(qAlpha(a) - qAlpha(b)) <= 1 && std::abs(qRed(a) - qRed(b)) <= 1 &&
               std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1;
      }
    }
    if (same) return true;
  }
  return false;
}

BoardProgram::BoardProgram(const QStringList& arguments,
                           const QList<QPair<QString, QString>>& environment, int scale)
    : BoardProgram(QStringLiteral(AVL_BOARD_PROGRAM), arguments, environment, scale) {}

BoardProgram::BoardProgram(const QString& program, const QStringList& arguments,
                           const QList<QPair<QString, QString>>& environment, int scale)
    : scale_(scale) {
  QProcessEnvironment variables = languagePinned();
  // Inserted after the pinned language, so a caller's entry wins over it, even for LANG.
  for (const auto& [name, value] : environment) variables.insert(name, value);
  program_.setProcessEnvironment(variables);
  program_.setProgram(program);
  program_.setArguments(arguments);
  program_.setProcessChannelMode(QProcess::ForwardedChannels);
  program_.start();
  if (!program_.waitForStarted(10000)) return;
  // Until a window matches, the search yields no ids and is repeated. If none appears in time,
  // windowId_ stays empty and started() reports false.
  waitUntil([this] {
    const QStringList ids = runTool("xdotool", {"search", "--onlyvisible", "--name",
                                                "Korrekturoperationen|Rebalancing Operations"})
                                .split('\n', Qt::SkipEmptyParts);
    if (!ids.isEmpty()) windowId_ = ids.first();
    return !windowId_.isEmpty();
  });
  // Framed by the window manager, and sized to fit the frame.
  waitUntil([this] { return !frame().isNull() && outer().size() == QSize(900, 700) * scale_; }, 5);
  QThread::msleep(300);
}

BoardProgram::~BoardProgram() {
  if (program_.state() == QProcess::NotRunning) return;
  program_.kill();
  program_.waitForFinished(5000);
}

QString BoardProgram::caption() const {
  const QString line = runTool("xprop", {"-id", windowId_, "_NET_WM_NAME"});
  // From the first quote to the last, so quotes inside the title stay part of it. Without the
  // property there are no quotes and the caption is empty.
  const qsizetype first = line.indexOf('"');
  const qsizetype last = line.lastIndexOf('"');
  return first >= 0 && last > first ? line.mid(first + 1, last - first - 1) : QString();
}

QList<QImage> BoardProgram::icons() const {
  // "_NET_WM_ICON = width, height, ARGB pixels row by row, width, height, ...": all of it, where
  // xprop by default stops after 250000 bytes.
  const QString line =
      runTool("xprop", {"-id", windowId_, "-len", "16000000", "-notype", "32c", "_NET_WM_ICON"});
  const qsizetype equals = line.indexOf('=');
  if (equals < 0) return {};
  QList<quint32> numbers;
  for (const QString& number : line.mid(equals + 1).split(',', Qt::SkipEmptyParts))
    numbers.append(number.trimmed().toUInt());
  QList<QImage> pictures;
  qsizetype at = 0;
  while (at + 2 <= numbers.size()) {
    const int width = static_cast<int>(numbers[at]);
    const int height = static_cast<int>(numbers[at + 1]);
    at += 2;
    // The product is computed in qsizetype because two large int values could overflow. A picture
    // that claims more pixels than are left discards the whole list; a 2 x 2 picture needs 4
    // numbers after its size.
    if (width <= 0 || height <= 0 || at + qsizetype{width} * height > numbers.size()) return {};
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) picture.setPixel(x, y, numbers[at++]);
    pictures.append(picture);
  }
  return pictures;
}

QStringList BoardProgram::windowClass() const {
  // "WM_CLASS(STRING) = "avl-board", "avl-board""
  const QString line = runTool("xprop", {"-id", windowId_, "WM_CLASS"});
  QStringList names;
  const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
  for (auto match = quoted.globalMatch(line); match.hasNext();)
    names.append(match.next().captured(1));
  return names;
}

QRect BoardProgram::client() const {
  const QString info = runTool("xwininfo", {"-id", windowId_});
  return {fieldOf(info, "Absolute upper-left X"), fieldOf(info, "Absolute upper-left Y"),
          fieldOf(info, "Width"), fieldOf(info, "Height")};
}

QMargins BoardProgram::frame() const {
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  const QString line = runTool("xprop", {"-id", windowId_, "_NET_FRAME_EXTENTS"});
  const QRegularExpression numbers(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))");
  const auto match = numbers.match(line);
  if (!match.hasMatch()) return {};
  // QMargins takes left, top, right, bottom, while the property lists right before top, hence
  // captures 1, 3, 2, 4. Extents of "1, 2, 20, 5" become left 1, top 20, right 2, bottom 5.
  return {match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
          match.captured(4).toInt()};
}

// Walks down one column of the client area until an unbroken run of pure black as long as the
// divider starts. At scale 2 the column is 368 pixels from the left edge and the run 1250 long; a
// run starting at y puts the origin at y - 16. Without such a run the result is (-1, -1).
QPoint BoardProgram::boardOrigin(const QImage& shot) const {
  const QRect area = client();
  const int x = area.x() + kDividerLeft * scale_;
  const int length = kDividerLength * scale_;
  // QRect::bottom() is the last row inside the rectangle, so the + 1 lets a run end exactly on
  // that row.
  for (int y = area.top(); y + length <= area.bottom() + 1; ++y) {
    bool line = true;
    for (int i = 0; i < length && line; ++i) line = shot.pixel(x, y + i) == qRgb(0, 0, 0);
    if (line) return {area.x(), y - kDividerTop * scale_};
  }
  return {-1, -1};
}

QList<QPoint> BoardProgram::menuBarEntries(const QImage& shot) const {
  const QRect area = client();
  const int menuBarBottom = boardOrigin(shot).y();
  // Lettering: columns with a dark pixel anywhere in the bar; entries lie far apart, letters
  // and the space inside a caption close together.
  constexpr int kGapBetweenEntries = 9;
  QList<QPoint> entries;
  int start = -1;
  int lastDark = -1;
  for (int x = area.left(); x <= area.right(); ++x) {
    bool dark = false;
    // Two rows at the top and bottom of the bar are left out, so that dark edge lines there do not
    // count as lettering.
    for (int y = area.top() + 2; y < menuBarBottom - 2 && !dark; ++y)
      dark = isDark(shot.pixel(x, y));
    if (!dark) continue;
    // With dark columns from 10 to 40 and the next at 52, the distance 12 exceeds 9: an entry
    // centred at 25 is stored and a new one starts at 52. A distance of 9 or less continues the
    // same entry.
    if (start >= 0 && x - lastDark > kGapBetweenEntries) {
      entries.append({(start + lastDark) / 2, (area.top() + menuBarBottom) / 2});
      start = -1;
    }
    if (start < 0) start = x;
    lastDark = x;
  }
  // The last entry has no later dark column to end it, so it is stored after the loop.
  if (start >= 0) entries.append({(start + lastDark) / 2, (area.top() + menuBarBottom) / 2});
  return entries;
}

// Takes device pixels of the screen, so a board position must be scaled and added to boardOrigin()
// first. The pause gives the program time to handle the movement before the next step.
void BoardProgram::moveTo(QPoint onScreen) const {
  runTool("xdotool",
          {"mousemove", "--sync", QString::number(onScreen.x()), QString::number(onScreen.y())});
  QThread::msleep(60);
}

// Acts wherever the pointer is and leaves the button down until release(), so moveTo() calls in
// between make a drag.
void BoardProgram::press(int button) const {
  runTool("xdotool", {"mousedown", QString::number(button)});
  QThread::msleep(60);
}

void BoardProgram::release(int button) const {
  runTool("xdotool", {"mouseup", QString::number(button)});
  QThread::msleep(60);
}

void BoardProgram::click(int button) const {
  runTool("xdotool", {"click", QString::number(button)});
  QThread::msleep(60);
}

void BoardProgram::keys(const QStringList& names) const {
  for (const QString& name : names) {
    runTool("xdotool", {"key", name});
    QThread::msleep(80);
  }
}

int BoardProgram::close() {
  // On a busy machine the window manager may miss a key press; a user would press again.
  for (int attempt = 0; attempt < 3 && program_.state() != QProcess::NotRunning; ++attempt) {
    // The key press names no window and goes to the active one, so the board's window must be
    // activated first.
    runTool("xdotool", {"windowactivate", "--sync", windowId_});
    runTool("xdotool", {"key", "--clearmodifiers", "alt+F4"});
    program_.waitForFinished(5000);
  }
  // A program still running after three attempts gives -1, as a crash does; the destructor then
  // kills it.
  if (program_.state() != QProcess::NotRunning) return -1;
  return program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1;
}

}  // namespace avl::xvfb
