// Guards the floor drawing by reading the back-buffer: tiles at the room places, stretched without blending,
// the pure red frame over selected rooms, and the room numbers and label clicks at every level.
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "NamedChild.h"
#include "SessionFixture.h"
#include "TileCheck.h"
#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "ui/building/FloorView.h"
#include "ui/common/TileSheet.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

constexpr QRgb PureRed = 0xffff0000;

// True when the drawn square shows the tile of that column, stretched by repeating or dropping whole pixels:
// each drawn pixel equals a pixel of the tile within one pixel of where nearest-neighbour sampling puts it.
bool ShowsTile(const QImage& drawn, const QRect& place, int column, int inset = 0) {
  return velmora::testing::ShowsTile(drawn, place, SheetTile(KindSheet(), column), inset);
}

QLabel* RoomLabel(const FloorView& view, int index) {
  return NamedChild<QLabel>(view, QStringLiteral("RoomLabel%1").arg(index));
}

QStringList Captions(const FloorView& view) {
  QStringList captions;
  for (int i = 0; i < 36; ++i) captions << RoomLabel(view, i)->text();
  return captions;
}

// The floor drawn the plain way, every picture stretched from the sheet at every draw: the background over the
// whole area, each room's tile at its place, and for a selected room the mask ANDed and the frame XORed; all in
// the screen's pixels, as the view holds its drawing.
QImage ReferenceDrawing(const GameSession& session, qreal devicePixelRatio) {
  const GameState& state = session.State;
  const int level = state.Building.BuildingLevel;
  const auto tile = [](int column, int row) { return QRect(column * 200, row * 200, 200, 200); };
  const auto stretched = [&](const QImage& overlay, int size) {
    const int pixels = qRound(size * devicePixelRatio);
    QImage scaled = overlay.scaled(pixels, pixels);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
  };
  const int pixels = qRound(300 * devicePixelRatio);
  QImage drawn(pixels, pixels, QImage::Format_RGB32);
  drawn.setDevicePixelRatio(devicePixelRatio);
  drawn.fill(Qt::black);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, 300, 300), KindSheet(), tile(1, 1));
  if (!IsTenantFloorView(session.CurrentFloor)) {
    painter.drawImage(QPoint(50, 50), KindSheet(), tile(TileColumnOfRoom(state, session.CurrentFloor, 0), 0));
    return drawn;
  }
  for (int slot = 0; slot < RoomsOnFloor(level); ++slot) {
    const RoomPlace place = RoomPlaceOf(level, slot);
    const QRect target(place.X, place.Y, place.Size, place.Size);
    painter.drawImage(target, KindSheet(), tile(TileColumnOfRoom(state, session.CurrentFloor, slot), 0));
    const auto floor = static_cast<std::size_t>(session.CurrentFloor);
    if (session.RoomSelection[floor][static_cast<std::size_t>(slot)] != 1) continue;
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(target.topLeft(), stretched(MaskImage(), place.Size));
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(target.topLeft(), stretched(FrameImage(), place.Size));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  return drawn;
}

QStringList Expected(std::initializer_list<std::pair<int, const char*>> shown) {
  QStringList captions;
  for (int i = 0; i < 36; ++i) captions << QString();
  for (const auto& [label, text] : shown) captions[label] = QString::fromUtf8(text);
  return captions;
}

}  // namespace

class FloorViewTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { UseLanguage(Language::Japanese); }

  void artworkHasTheAgreedSizesAndColours() {
    QCOMPARE(KindSheet().size(), QSize(1200, 400));
    QCOMPARE(WhiteKindSheet().size(), QSize(1200, 400));
    for (int column = 1; column <= 5; ++column) {
      QCOMPARE(KindSheet().pixel(column * 200 + 100, 300), qRgb(192, 192, 192));
      QCOMPARE(WhiteKindSheet().pixel(column * 200 + 100, 300), qRgb(255, 255, 255));
    }
    QCOMPARE(SheetTile(KindSheet(), 3), SheetTile(WhiteKindSheet(), 3));
    QCOMPARE(MaskImage().size(), QSize(60, 60));
    QCOMPARE(MaskImage().pixel(0, 30), qRgb(0, 0, 0));
    QCOMPARE(MaskImage().pixel(1, 30), qRgb(255, 255, 255));
    QCOMPARE(FrameImage().pixel(59, 59), PureRed);
    QCOMPARE(FrameImage().pixel(58, 58), qRgb(0, 0, 0));
    QVERIFY(!ApplicationIcon().isNull());
  }

  void emptyTenantFloorAtLevelOne() {
    velmora::testing::SessionFixture<> f{12345};
    f.session.CurrentFloor = 3;
    FloorView view;
    view.drawFloor(f.session);
    const QImage& drawn = view.backBuffer();
    QCOMPARE(drawn.pixel(10, 10), qRgb(192, 192, 192));
    QCOMPARE(drawn.pixel(290, 290), qRgb(192, 192, 192));
    QVERIFY(ShowsTile(drawn, QRect(50, 50, 200, 200), TileColumnOfKind(CompanyKind::None)));
    QCOMPARE(Captions(view), Expected({{0, " 1"}}));
  }

  void groundFloorAndRooftopShowOneTileWhateverTheLevel() {
    velmora::testing::SessionFixture<> f{12345};
    f.state.Building.BuildingLevel = 3;
    f.state.RoomGrid[1][4].Kind = CompanyKind::Hotel;
    FloorView view;
    for (std::int16_t floor : {std::int16_t{GroundFloor}, std::int16_t{RooftopFloor}}) {
      f.session.CurrentFloor = floor;
      view.drawFloor(f.session);
      QVERIFY(ShowsTile(view.backBuffer(), QRect(50, 50, 200, 200),
                        floor == GroundFloor ? TileColumnOfKind(CompanyKind::Lobby) : RooftopTileColumn));
      QCOMPARE(view.backBuffer().pixel(20, 150), qRgb(192, 192, 192));
      QCOMPARE(Captions(view), Expected({{0, " 1"}}));
    }
  }

  void theGroundFloorShowsTheLobbySignInTheLanguageInUse() {
    velmora::testing::SessionFixture<> f{12345};
    f.session.CurrentFloor = GroundFloor;
    FloorView view;
    QList<QImage> lobbies;
    // Back to Japanese last: the pictures kept for one language are not shown in the other.
    for (const Language language : {Language::Japanese, Language::English, Language::Japanese}) {
      QVERIFY(UseLanguage(language));
      view.drawFloor(f.session);
      QVERIFY(ShowsTile(view.backBuffer(), QRect(50, 50, 200, 200), TileColumnOfKind(CompanyKind::Lobby)));
      lobbies << view.backBuffer().copy();
    }
    QVERIFY(lobbies.at(1) != lobbies.at(0));
    QCOMPARE(lobbies.at(2), lobbies.at(0));
  }

  void levelTwoWithAHotelAndASelectedRoom() {
    velmora::testing::SessionFixture<> f{12345};
    f.state.Building.BuildingLevel = 2;
    f.state.RoomGrid[3][1] = {CompanyKind::Hotel, 2};
    f.session.RoomSelection[3][2] = 1;
    f.session.CurrentFloor = 3;
    FloorView view;
    view.drawFloor(f.session);
    const QImage& drawn = view.backBuffer();
    QVERIFY(ShowsTile(drawn, QRect(150, 0, 150, 150), TileColumnOfKind(CompanyKind::Hotel)));
    QVERIFY(ShowsTile(drawn, QRect(0, 0, 150, 150), TileColumnOfKind(CompanyKind::None)));
    // The frame is pure red along the border of room 3, about 150 / 60 pixels wide, and the tile shows inside.
    for (int i = 0; i < 150; i += 7) {
      QCOMPARE(drawn.pixel(i, 150), PureRed);
      QCOMPARE(drawn.pixel(i, 299), PureRed);
      QCOMPARE(drawn.pixel(0, 150 + i), PureRed);
      QCOMPARE(drawn.pixel(149, 150 + i), PureRed);
      QCOMPARE(drawn.pixel(1, 150 + i), PureRed);
    }
    QVERIFY(ShowsTile(drawn, QRect(0, 150, 150, 150), TileColumnOfKind(CompanyKind::None), 4));
    QVERIFY(drawn.pixel(150, 150) != PureRed);  // the unselected room 4 has no frame
    QCOMPARE(Captions(view), Expected({{0, " 1"}, {3, " 2"}, {18, " 3"}, {21, " 4"}}));
  }

  void redrawAfterLevelChangeShowsTheNewLayout() {
    velmora::testing::SessionFixture<> f{12345};
    f.state.Building.BuildingLevel = 2;
    f.state.RoomGrid[4][8] = {CompanyKind::Restaurant, 2};
    f.session.CurrentFloor = 4;
    FloorView view;
    view.drawFloor(f.session);
    f.state.Building.BuildingLevel = 3;
    view.drawFloor(f.session);
    QCOMPARE(
        Captions(view),
        Expected(
            {{0, " 1"}, {2, " 2"}, {4, " 3"}, {12, " 4"}, {14, " 5"}, {16, " 6"}, {24, " 7"}, {26, " 8"}, {28, " 9"}}));
    QVERIFY(ShowsTile(view.backBuffer(), QRect(200, 200, 100, 100), TileColumnOfKind(CompanyKind::Restaurant)));
    QVERIFY(ShowsTile(view.backBuffer(), QRect(100, 100, 100, 100), TileColumnOfKind(CompanyKind::None)));
  }

  // The view keeps its pictures scaled and copies them; this compares it pixel for pixel with the plain drawing
  // at the screen's scale (ctest runs it again at the scales 2 and 1.5) for every level (including the out-of-range
  // ones of a damaged record), the ground floor, the rooftop and tenant floors, every kind in every room, and every set
  // of selected rooms. One view draws every case in turn, so nothing of an earlier drawing may show through.
  void everyDrawingEqualsThePlainStretchedDrawing() {
    velmora::testing::SessionFixture<> f{12345};
    FloorView view;
    // What differs, or the empty text when the view drew what the plain drawing draws.
    const auto difference = [&](const char* what) {
      view.drawFloor(f.session);
      if (view.backBuffer() == ReferenceDrawing(f.session, view.devicePixelRatioF())) return QString();
      return QStringLiteral("%1: level %2, floor %3 differs from the plain drawing")
          .arg(QLatin1String(what))
          .arg(f.state.Building.BuildingLevel)
          .arg(f.session.CurrentFloor);
    };
    const auto fill = [&](std::int16_t floor, auto kindOfSlot, auto selectedSlot) {
      for (int slot = 0; slot < 9; ++slot) {
        if (floor <= MaxFloor)
          f.state.RoomGrid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)].Kind =
              static_cast<CompanyKind>(kindOfSlot(slot));
        f.session.RoomSelection[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)] =
            selectedSlot(slot) ? 1 : 0;
      }
    };
    for (int level = 0; level <= 4; ++level) {
      f.state.Building.BuildingLevel = static_cast<std::uint8_t>(level);
      for (std::int16_t floor :
           {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}, std::int16_t{100}, std::int16_t{RooftopFloor}}) {
        f.session.CurrentFloor = floor;
        // Every kind, and a code without a tile, in every room, with no room and with every room selected.
        for (int kind = 0; kind <= 5; ++kind)
          for (bool selected : {false, true}) {
            fill(
                floor, [&](int) { return kind; }, [&](int) { return selected; });
            const QString failure = difference("one kind everywhere");
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
          }
        // Mixed kinds under every set of selected rooms.
        const int rooms = IsTenantFloorView(floor) ? RoomsOnFloor(level) : 1;
        for (int marks = 0; marks < (1 << rooms); ++marks) {
          fill(
              floor, [&](int slot) { return static_cast<std::uint8_t>((slot + marks) % 5); },
              [&](int slot) { return ((marks >> slot) & 1) != 0; });
          const QString failure = difference("mixed kinds and selections");
          QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
      }
    }
  }

  void everyLabelReportsItsClick() {
    FloorView view;
    QSignalSpy clicks(&view, &FloorView::roomLabelClicked);
    for (int i = 0; i < 36; ++i) QTest::mouseClick(RoomLabel(view, i), Qt::LeftButton);
    QCOMPARE(clicks.count(), 36);
    for (int i = 0; i < 36; ++i) QCOMPARE(clicks.at(i).at(0).toInt(), i);
  }
};

QTEST_MAIN(FloorViewTest)
#include "FloorViewTest.moc"
