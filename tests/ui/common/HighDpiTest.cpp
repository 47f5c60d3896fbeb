// Guards the windows on a high-DPI screen; ctest runs it at the normal scale and again at QT_SCALE_FACTOR=2.
// The tiles are drawn in the screen's own pixels without blending, the red frame keeps its share of a room, the
// company windows' pictures hold only their tile's colours, and every caption fits the place its window gives it.
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "GameFixture.h"
#include "NamedChild.h"
#include "TileCheck.h"
#include "core/building/FloorLayout.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/FloorView.h"
#include "ui/common/FontSetup.h"
#include "ui/common/TileSheet.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/shell/NewGameDialog.h"

using namespace velmora;
using namespace velmora::ui;

namespace {

constexpr QRgb PureRed = 0xffff0000;

// The square of a room in the back-buffer's pixels.
QRect InScreenPixels(const QRect& place, qreal ratio) {
  return {qRound(place.x() * ratio), qRound(place.y() * ratio), qRound(place.width() * ratio),
          qRound(place.height() * ratio)};
}

// Where a button draws its caption.
QRect CaptionArea(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
  return button.style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
                                        &button);
}

// The captions of a window that do not fit their place, as "name: caption" lines.
QStringList ClippedCaptions(const QWidget& window) {
  QStringList clipped;
  const auto check = [&](const QWidget& widget, const QString& text, const QRect& area) {
    if (text.isEmpty() || !widget.isVisibleTo(&window)) return;
    const QFontMetrics metrics(widget.font());
    const QStringList lines = QString(text).replace(QChar('\r'), QChar('\n')).split(QChar('\n'));
    int widest = 0;
    for (const QString& line : lines) widest = qMax(widest, metrics.horizontalAdvance(line));
    // The ink of the letters, not the font's whole line, must stay inside: the windows' labels are laid out
    // that tight at the normal scale.
    const int height = metrics.tightBoundingRect(lines.first()).height() +
                       (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing();
    if (widest > area.width() || height > area.height())
      clipped << QStringLiteral("%1: %2 (%3 × %4 in %5 × %6)")
                     .arg(widget.objectName(), text)
                     .arg(widest)
                     .arg(height)
                     .arg(area.width())
                     .arg(area.height());
  };
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (!label->wordWrap()) check(*label, label->text(), label->contentsRect());
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    check(*button, button->text(), CaptionArea(*button));
  return clipped;
}

// The colours of a picture's pixels that are not in its tile, as "(x, y) #rrggbb" for the first few.
QStringList ColoursNotInTile(const QImage& picture, const QImage& tile) {
  QSet<QRgb> colours;
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x) colours.insert(tile.pixel(x, y) | 0xff000000U);
  QStringList strangers;
  for (int y = 0; y < picture.height() && strangers.size() < 5; ++y)
    for (int x = 0; x < picture.width() && strangers.size() < 5; ++x) {
      const QRgb pixel = picture.pixel(x, y) | 0xff000000U;
      if (!colours.contains(pixel)) strangers << QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(QColor(pixel).name());
    }
  return strangers;
}

// The squares of whole screen pixels that do not hold one colour each, at a whole-number scale, as "(x, y)" for
// the first few: at scale 2 every pixel of the picture is a 2 × 2 square.
QStringList MixedSquares(const QImage& picture, int scale) {
  QStringList mixed;
  for (int y = 0; y + scale <= picture.height() && mixed.size() < 5; y += scale)
    for (int x = 0; x + scale <= picture.width() && mixed.size() < 5; x += scale)
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
          if (picture.pixel(x + dx, y + dy) != picture.pixel(x, y)) {
            if (mixed.isEmpty() || mixed.last() != QStringLiteral("(%1, %2)").arg(x).arg(y))
              mixed << QStringLiteral("(%1, %2)").arg(x).arg(y);
          }
  return mixed;
}

// Makes a window showing a picture, and gives the tile the picture is made from.
using ShowPicture = std::function<std::unique_ptr<QWidget>(GameFixture&, QImage&)>;

}  // namespace

class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallGameFonts(); }  // the faces the game shows its captions in
  void tilesAreDrawnInTheScreensPixels();
  void theSelectionFrameKeepsItsShare();
  void theConfirmationPictureIsScaledOnceToTheScreen();
  void picturesHoldOnlyTheirTilesColours_data();
  void picturesHoldOnlyTheirTilesColours();
  void captionsFitTheirPlaces();
};

void HighDpiTest::tilesAreDrawnInTheScreensPixels() {
  GameFixture game;
  game.state.Building.BuildingLevel = 2;
  game.state.RoomGrid[2][3] = RoomCell{CompanyKind::Restaurant, 0};
  game.session.CurrentFloor = 2;
  FloorView view;
  view.show();
  view.drawFloor(game.session);
  const qreal ratio = view.devicePixelRatioF();
  QCOMPARE(ratio, qApp->devicePixelRatio());
  const QImage& drawn = view.backBuffer();
  QCOMPARE(drawn.devicePixelRatio(), ratio);
  QCOMPARE(drawn.size(), QSize(qRound(300 * ratio), qRound(300 * ratio)));
  const RoomPlace place = RoomPlaceOf(2, 3);
  const QRect square = InScreenPixels(QRect(place.X, place.Y, place.Size, place.Size), ratio);
  const QImage tile = SheetTile(KindSheet(), TileColumnOfKind(CompanyKind::Restaurant));
  QVERIFY(velmora::testing::ShowsTile(drawn, square, tile));
  // At twice the scale a room of 100 is as large as the tile in the screen's pixels: it is the tile itself.
  if (square.size() == tile.size()) QCOMPARE(drawn.copy(square), tile);
}

void HighDpiTest::theSelectionFrameKeepsItsShare() {
  GameFixture game;
  game.state.Building.BuildingLevel = 3;
  game.session.CurrentFloor = 2;
  game.session.RoomSelection[2][4] = 1;
  FloorView view;
  view.show();
  view.drawFloor(game.session);
  const qreal ratio = view.devicePixelRatioF();
  const RoomPlace place = RoomPlaceOf(3, 4);
  const QRect square = InScreenPixels(QRect(place.X, place.Y, place.Size, place.Size), ratio);
  // The frame is the one-pixel border of the 60-pixel mask stretched over the room, in the screen's pixels:
  // on a screen of twice the density it is twice as thick, within the one pixel that whole pixels allow.
  const QImage& drawn = view.backBuffer();
  const int middle = square.center().y();
  const double share = square.width() / 60.0;
  int left = 0;
  while (drawn.pixel(square.left() + left, middle) == PureRed) ++left;
  int right = 0;
  while (drawn.pixel(square.right() - right, middle) == PureRed) ++right;
  for (const int thickness : {left, right})
    QVERIFY2(qAbs(thickness - share) < 1.0, qPrintable(QStringLiteral("%1 pixels for %2").arg(thickness).arg(share)));
}

void HighDpiTest::theConfirmationPictureIsScaledOnceToTheScreen() {
  GameFixture game;
  game.session.CurrentCompany = 1;
  CompanyConfirmationDialog confirmation(game.session, PlacementSummary{});
  const QPixmap picture = velmora::testing::NamedChild<QLabel>(confirmation, "Picture")->pixmap();
  const qreal ratio = confirmation.devicePixelRatioF();
  QCOMPARE(picture.devicePixelRatio(), ratio);
  QCOMPARE(picture.size(), QSize(qRound(150 * ratio), qRound(150 * ratio)));
}

void HighDpiTest::picturesHoldOnlyTheirTilesColours_data() {
  QTest::addColumn<ShowPicture>("show");
  QTest::newRow("company information") << ShowPicture([](GameFixture& game, QImage& tile) -> std::unique_ptr<QWidget> {
    // The list selects the first company, the new game's own.
    tile = SheetTile(WhiteKindSheet(), TileColumnOfKind(game.Entry(1).Kind));
    return std::make_unique<CompanyInfoWindow>(game.session, game.observer);
  });
  QTest::newRow("room tenant") << ShowPicture([](GameFixture& game, QImage& tile) -> std::unique_ptr<QWidget> {
    const auto floor =
        static_cast<std::int16_t>(game.AddCompany(2, CompanyKind::Restaurant, 1, 2, CompanyStatus::Open).RoomFloors[0]);
    auto window = std::make_unique<RoomTenantWindow>(game.session, game.observer);
    const int column = TileColumnOfRoom(game.state, floor, 0);
    window->showRoom(floor, 1, column);
    tile = SheetTile(WhiteKindSheet(), column);
    return window;
  });
  QTest::newRow("company creation") << ShowPicture([](GameFixture& game, QImage& tile) -> std::unique_ptr<QWidget> {
    auto window = std::make_unique<CompanyCreationDialog>(game.session);
    window->show();
    QTest::mouseClick(velmora::testing::NamedChild<QRadioButton>(*window, "OfficeOption"), Qt::LeftButton);
    tile = SheetTile(KindSheet(), TileColumnOfKind(CompanyKind::Office));
    return window;
  });
  QTest::newRow("company confirmation") << ShowPicture([](GameFixture& game, QImage& tile) -> std::unique_ptr<QWidget> {
    game.AddCompany(2, CompanyKind::Restaurant, 1, 2, CompanyStatus::Open);
    game.session.CurrentCompany = 2;
    tile = SheetTile(WhiteKindSheet(), TileColumnOfKind(CompanyKind::Restaurant));
    return std::make_unique<CompanyConfirmationDialog>(game.session, PlacementSummary{});
  });
}

void HighDpiTest::picturesHoldOnlyTheirTilesColours() {
  QFETCH(ShowPicture, show);
  GameFixture game;
  QImage tile;
  const std::unique_ptr<QWidget> window = show(game, tile);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  // The picture as the screen shows it, in the screen's pixels.
  auto* label = velmora::testing::NamedChild<QLabel>(*window, "Picture");
  const qreal ratio = label->devicePixelRatioF();
  QCOMPARE(ratio, qApp->devicePixelRatio());
  const QImage shown = label->grab().toImage();
  QCOMPARE(shown.size(), QSize(qRound(label->width() * ratio), qRound(label->height() * ratio)));
  const QStringList strangers = ColoursNotInTile(shown, tile);
  QVERIFY2(strangers.isEmpty(), qPrintable(strangers.join(QStringLiteral(", "))));
  if (ratio == std::floor(ratio)) {
    const QStringList mixed = MixedSquares(shown, static_cast<int>(ratio));
    QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(QStringLiteral(", "))));
  }
}

void HighDpiTest::captionsFitTheirPlaces() {
  GameFixture game;
  game.AddCompany(2, CompanyKind::Hotel, 1, 2, CompanyStatus::Open, 4);
  game.session.CurrentCompany = 2;
  std::vector<std::unique_ptr<QWidget>> windows;
  windows.push_back(std::make_unique<NewGameDialog>(game.session));
  windows.push_back(std::make_unique<CompanyCreationDialog>(game.session));
  windows.push_back(std::make_unique<CompanyConfirmationDialog>(game.session, PlacementSummary{}));
  windows.push_back(std::make_unique<ConstructionDialog>(game.session));
  windows.push_back(std::make_unique<BuildingWindow>(game.session, game.observer));
  windows.push_back(std::make_unique<CompanyInfoWindow>(game.session, game.observer));
  windows.push_back(std::make_unique<RoomTenantWindow>(game.session, game.observer));
  for (const auto& window : windows) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList clipped = ClippedCaptions(*window);
    QVERIFY2(clipped.isEmpty(),
             qPrintable(window->metaObject()->className() + QStringLiteral(":\n") + clipped.join(QChar('\n'))));
  }
}

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
