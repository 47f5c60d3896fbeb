// Draws the game's own artwork: the two tile sheets in Japanese and in English, the selection mask and frame, and
// the application icon (for the windows, and at 48, 128, 256 pixels and as SVG for the desktop).
//   make-artwork <assets folder>
// Run it by hand after changing a drawing and commit the PNGs it writes; the game never runs it.
#include <cstdio>
#include <functional>
#include <vector>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRectF>
#include <QString>
#include <QTextStream>

namespace {

constexpr int Tile = 200;

// The background colour of the floor drawing; the second sheet has white instead.
const QColor FloorGrey(192, 192, 192);

// The words a sheet draws, in its language, and the face that draws them.
struct SheetWords {
  QString Reception;         // the sign above the lobby's desk
  QString ChooseOnTheRight;  // one line a row
  QString Face;
};

const SheetWords JapaneseWords{QString::fromUtf8("受付"), QString::fromUtf8("右から\n選んで\nください"),
                               QStringLiteral("IPAGothic")};
const SheetWords EnglishWords{QStringLiteral("Reception"), QStringLiteral("Choose\nfrom the\nright"),
                              QStringLiteral("DejaVu Sans")};

// Draws bold words centred in a box, at the given size or, where a line would not fit the box's width less a
// margin of 2 pixels each side, the largest smaller size at which every line does.
void DrawWords(QPainter& p, const QRect& box, const QString& words, const QString& face, int pixelSize) {
  constexpr int Margin = 2;
  QFont font(face);
  font.setBold(true);
  for (;; --pixelSize) {
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    bool fits = true;
    for (const QString& line : words.split(QChar('\n')))
      fits = fits && metrics.horizontalAdvance(line) <= box.width() - 2 * Margin;
    if (fits || pixelSize == 1) break;
  }
  p.setFont(font);
  p.drawText(box, Qt::AlignCenter, words);
}

// A room seen from the front: back wall, floor drawn in depth and side walls, inside a 200 × 200 tile.
void DrawRoomShell(QPainter& p, const QColor& wall, const QColor& floor, const QColor& side) {
  p.fillRect(0, 0, Tile, Tile, side);
  p.fillRect(30, 20, 140, 110, wall);
  p.setPen(Qt::NoPen);
  p.setBrush(floor);
  p.drawPolygon(QPolygon({QPoint(30, 130), QPoint(170, 130), QPoint(200, 200), QPoint(0, 200)}));
  p.setBrush(side.darker(115));
  p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(30, 20), QPoint(30, 130), QPoint(0, 200)}));
  p.drawPolygon(QPolygon({QPoint(200, 0), QPoint(170, 20), QPoint(170, 130), QPoint(200, 200)}));
  p.setBrush(side.lighter(110));
  p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(200, 0), QPoint(170, 20), QPoint(30, 20)}));
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(1, 1, Tile - 2, Tile - 2);
}

void DrawWindow(QPainter& p, int x, int y, int w, int h) {
  QLinearGradient sky(x, y, x, y + h);
  sky.setColorAt(0, QColor(120, 180, 240));
  sky.setColorAt(1, QColor(200, 230, 255));
  p.setPen(QPen(QColor(90, 90, 90), 3));
  p.setBrush(sky);
  p.drawRect(x, y, w, h);
  p.drawLine(x + w / 2, y, x + w / 2, y + h);
}

void EmptyRoom(QPainter& p) {
  DrawRoomShell(p, QColor(150, 150, 150), QColor(128, 128, 128), QColor(110, 110, 110));
  DrawWindow(p, 70, 40, 60, 50);
  p.setPen(QPen(QColor(95, 95, 95), 1));
  for (int x = 45; x < 170; x += 25) p.drawLine(x, 130, x + (x - 100) * 3 / 10, 200);
}

void Lobby(QPainter& p, const SheetWords& words) {
  DrawRoomShell(p, QColor(236, 222, 190), QColor(200, 180, 150), QColor(170, 140, 100));
  // Chequered marble floor.
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 8; ++col)
      if ((row + col) % 2 == 0) p.fillRect(22 + col * 20, 145 + row * 18, 20, 18, QColor(230, 215, 185));
  // Sign above the desk.
  p.setBrush(QColor(40, 70, 130));
  p.drawRect(65, 30, 70, 24);
  p.setPen(Qt::white);
  DrawWords(p, QRect(65, 30, 70, 24), words.Reception, words.Face, 16);
  // Receptionist behind the desk.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 80));
  p.drawRoundedRect(88, 88, 24, 30, 6, 6);
  p.setBrush(QColor(250, 210, 170));
  p.drawEllipse(90, 68, 20, 22);
  // The desk.
  p.setBrush(QColor(120, 70, 30));
  p.drawRect(45, 110, 110, 40);
  p.setBrush(QColor(160, 100, 50));
  p.drawRect(40, 104, 120, 10);
  // Plants on both sides.
  for (int x : {40, 160}) {
    p.setBrush(QColor(150, 80, 40));
    p.drawRect(x - 8, 150, 16, 18);
    p.setBrush(QColor(40, 140, 60));
    p.drawEllipse(x - 14, 118, 28, 36);
  }
}

void Table(QPainter& p, int cx, int cy) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 60, 30));
  p.drawRect(cx - 26, cy - 2, 8, 22);
  p.drawRect(cx + 18, cy - 2, 8, 22);
  p.setBrush(Qt::white);
  p.drawEllipse(cx - 32, cy - 12, 64, 20);
  p.setBrush(QColor(220, 60, 60));
  p.drawEllipse(cx - 5, cy - 8, 10, 8);
  p.setBrush(QColor(90, 50, 25));
  p.drawRect(cx - 44, cy - 14, 8, 34);
  p.drawRect(cx + 36, cy - 14, 8, 34);
}

void Restaurant(QPainter& p) {
  DrawRoomShell(p, QColor(200, 90, 50), QColor(150, 100, 60), QColor(130, 50, 30));
  // Striped awning-like wall band and a menu board.
  p.setPen(Qt::NoPen);
  for (int x = 30; x < 170; x += 20) p.fillRect(x, 20, 10, 16, QColor(250, 240, 220));
  p.setBrush(QColor(30, 60, 30));
  p.drawRect(78, 48, 44, 34);
  p.setPen(QPen(Qt::white, 2));
  for (int y = 56; y < 80; y += 8) p.drawLine(84, y, 116, y);
  Table(p, 62, 140);
  Table(p, 140, 140);
  Table(p, 100, 178);
}

void HotelRoom(QPainter& p) {
  DrawRoomShell(p, QColor(200, 190, 230), QColor(120, 70, 80), QColor(110, 90, 150));
  DrawWindow(p, 120, 36, 40, 50);
  // Bed: headboard, mattress, pillow and blanket.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(100, 55, 30));
  p.drawRect(40, 84, 80, 40);
  p.setBrush(Qt::white);
  p.drawRect(40, 112, 110, 40);
  p.drawRoundedRect(48, 100, 40, 18, 6, 6);
  p.setBrush(QColor(60, 90, 170));
  p.drawRect(92, 112, 58, 40);
  p.setBrush(QColor(40, 60, 130));
  p.drawRect(40, 152, 110, 10);
  // Lamp on a night table.
  p.setBrush(QColor(100, 55, 30));
  p.drawRect(155, 120, 14, 30);
  p.setBrush(QColor(255, 220, 120));
  p.drawPolygon(QPolygon({QPoint(154, 104), QPoint(170, 104), QPoint(166, 92), QPoint(158, 92)}));
}

void Desk(QPainter& p, int x, int y) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 150, 160));
  p.drawRect(x, y, 56, 8);
  p.drawRect(x + 2, y + 8, 6, 24);
  p.drawRect(x + 48, y + 8, 6, 24);
  p.setBrush(QColor(40, 40, 50));
  p.drawRect(x + 16, y - 24, 26, 20);
  p.setBrush(QColor(110, 200, 240));
  p.drawRect(x + 19, y - 21, 20, 14);
  p.setBrush(QColor(40, 40, 50));
  p.drawRect(x + 26, y - 4, 6, 4);
  p.setBrush(QColor(40, 80, 160));
  p.drawRoundedRect(x + 18, y + 14, 22, 22, 4, 4);
}

void Office(QPainter& p) {
  DrawRoomShell(p, QColor(225, 235, 245), QColor(140, 150, 165), QColor(120, 140, 170));
  DrawWindow(p, 45, 32, 40, 40);
  DrawWindow(p, 115, 32, 40, 40);
  Desk(p, 35, 120);
  Desk(p, 110, 120);
  Desk(p, 72, 165);
}

void Rooftop(QPainter& p) {
  QLinearGradient sky(0, 0, 0, Tile);
  sky.setColorAt(0, QColor(40, 110, 220));
  sky.setColorAt(1, QColor(150, 200, 250));
  p.fillRect(0, 0, Tile, Tile, sky);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(20, 20, 50, 20);
  p.drawEllipse(45, 12, 40, 24);
  p.drawEllipse(130, 40, 46, 16);
  // Roof slab with a parapet, a water tank and a helipad.
  p.setBrush(QColor(60, 90, 150));
  p.drawRect(0, 130, Tile, 70);
  p.setBrush(QColor(40, 60, 110));
  p.drawRect(0, 124, Tile, 10);
  p.setBrush(QColor(180, 190, 210));
  p.drawRect(136, 84, 40, 40);
  p.drawRect(140, 124, 6, 8);
  p.drawRect(166, 124, 6, 8);
  p.setBrush(QColor(30, 50, 100));
  p.drawEllipse(30, 140, 90, 46);
  p.setPen(QPen(Qt::white, 4));
  p.drawLine(64, 150, 64, 176);
  p.drawLine(86, 150, 86, 176);
  p.drawLine(64, 163, 86, 163);
  p.setPen(QPen(QColor(20, 30, 70), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(1, 1, Tile - 2, Tile - 2);
}

void ChooseOnTheRight(QPainter& p, const SheetWords& words) {
  p.fillRect(0, 0, Tile, Tile, QColor(200, 30, 30));
  p.setPen(QPen(QColor(255, 220, 220), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(8, 8, Tile - 16, Tile - 16);
  p.setPen(Qt::white);
  DrawWords(p, QRect(10, 30, 180, 110), words.ChooseOnTheRight, words.Face, 24);
  // An arrow pointing to the choices on the right.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(40, 150, 90, 16);
  p.drawPolygon(QPolygon({QPoint(126, 138), QPoint(166, 158), QPoint(126, 178)}));
}

QImage TileSheet(const QColor& lowerRow, const SheetWords& words) {
  QImage sheet(6 * Tile, 2 * Tile, QImage::Format_RGB888);
  sheet.fill(lowerRow);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  const auto lobby = [&words](QPainter& painter) { Lobby(painter, words); };
  const std::function<void(QPainter&)> kinds[] = {EmptyRoom, lobby, Restaurant, HotelRoom, Office, Rooftop};
  for (int column = 0; column < 6; ++column) {
    p.save();
    p.translate(column * Tile, 0);
    p.setClipRect(0, 0, Tile, Tile);
    kinds[column](p);
    p.restore();
  }
  p.translate(0, Tile);
  p.setClipRect(0, 0, Tile, Tile);
  ChooseOnTheRight(p, words);
  return sheet;
}

// A square of one colour with a one-pixel border of another: the selection frame is made by AND-ing
// the mask (white inside, black border) and then XOR-ing the frame (black inside, pure red border).
QImage Bordered(const QColor& inside, const QColor& border) {
  QImage image(60, 60, QImage::Format_RGB888);
  image.fill(border);
  QPainter p(&image);
  p.fillRect(1, 1, 58, 58, inside);
  return image;
}

// The application icon on a 64-unit grid: a tower with a red roof and lit windows on a blue rounded square.
// The same shapes make the PNGs of every size and the scalable SVG, so they always agree.
struct IconShape {
  QRectF Rect;
  qreal Radius;
  QColor Colour;
};

std::vector<IconShape> IconShapes() {
  std::vector<IconShape> shapes = {{{0, 0, 64, 64}, 12, QColor(40, 110, 220)},
                                   {{18, 10, 28, 46}, 0, QColor(230, 230, 235)},
                                   {{16, 6, 32, 6}, 0, QColor(200, 30, 30)}};
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      shapes.push_back({{22.0 + col * 8, 16.0 + row * 8, 5, 5}, 0, QColor(255, 210, 90)});
  shapes.push_back({{28, 50, 8, 6}, 0, QColor(120, 70, 30)});
  return shapes;
}

QImage Icon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.scale(size / 64.0, size / 64.0);
  for (const IconShape& shape : IconShapes()) {
    p.setBrush(shape.Colour);
    p.drawRoundedRect(shape.Rect, shape.Radius, shape.Radius);
  }
  return icon;
}

QString IconSvg() {
  QString svg;
  QTextStream out(&svg);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n";
  for (const IconShape& shape : IconShapes()) {
    out << "  <rect x=\"" << shape.Rect.x() << "\" y=\"" << shape.Rect.y() << "\" width=\"" << shape.Rect.width()
        << "\" height=\"" << shape.Rect.height() << "\"";
    if (shape.Radius > 0) out << " rx=\"" << shape.Radius << "\"";
    out << " fill=\"" << shape.Colour.name() << "\"/>\n";
  }
  out << "</svg>\n";
  return svg;
}

bool Written(bool written, const QString& path) {
  if (!written) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return written;
}

bool Save(const QImage& image, const QString& folder, const QString& name) {
  const QString path = folder + "/" + name;
  return Written(QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG", 9), path);
}

bool SaveText(const QString& text, const QString& folder, const QString& name) {
  const QString path = folder + "/" + name;
  QFile file(path);
  return Written(QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                     file.write(text.toUtf8()) == text.toUtf8().size(),
                 path);
}

// The grey sheet and the white one of a language: "room-tiles.png" and "room-tiles-white.png" in Japanese,
// "room-tiles.en.png" and "room-tiles-white.en.png" in English.
bool SaveSheets(const SheetWords& words, const QString& suffix, const QString& folder) {
  return Save(TileSheet(FloorGrey, words), folder, QStringLiteral("room-tiles%1.png").arg(suffix)) &&
         Save(TileSheet(Qt::white, words), folder, QStringLiteral("room-tiles-white%1.png").arg(suffix));
}

// The desktop's icons are named after the application id and installed under share/icons/hicolor.
bool SaveDesktopIcons(const QString& folder) {
  const QString id = QStringLiteral(VELMORA_APP_ID);
  for (const int size : {48, 128, 256})
    if (!Save(Icon(size), folder, QStringLiteral("desktop/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id)))
      return false;
  return SaveText(IconSvg(), folder, QStringLiteral("desktop/icons/hicolor/scalable/apps/%1.svg").arg(id));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-artwork <assets folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const bool written = SaveSheets(JapaneseWords, QString(), folder) &&
                       SaveSheets(EnglishWords, QStringLiteral(".en"), folder) &&
                       Save(Bordered(Qt::white, Qt::black), folder, QStringLiteral("room-mask.png")) &&
                       Save(Bordered(Qt::black, QColor(255, 0, 0)), folder, QStringLiteral("selection-frame.png")) &&
                       Save(Icon(64), folder, QStringLiteral("velmora.png")) && SaveDesktopIcons(folder);
  return written ? 0 : 1;
}
