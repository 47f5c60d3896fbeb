// Every text of every window stays readable under a light and under a dark desktop palette: the contrast of its colour
// against what lies behind it is at least 4.5 : 1 by WCAG's relative luminance. One row per text and palette, so a
// failure names the window, the field and the palette.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "DarkPalette.h"
#include "GameFixture.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/simulation/GameEndNotice.h"
#include "core/simulation/PlayedGame.h"
#include "core/state/GameHistory.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/FloorView.h"
#include "ui/building/PlacementDialog.h"
#include "ui/common/FontSetup.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/CompanyListView.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/shell/GameEndDialog.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/ResultsDialog.h"
#include "ui/simulation/EventWindow.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

constexpr double LeastContrast = 4.5;

// WCAG 2: the relative luminance of an sRGB colour and the contrast ratio of two colours.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A window of the game with the game it shows.
struct Scene {
  std::unique_ptr<GameFixture> game = std::make_unique<GameFixture>();
  std::unique_ptr<velmora::testing::WindowFixture> shell;
  std::unique_ptr<QWidget> window;
  QWidget* root = nullptr;
};

// Large funds, an open company losing money and a closed one, so that the windows show values rather than blanks.
void FillGame(GameFixture& game) {
  game.state.Building.Funds = 999'999'999;
  game.AddCompany(2, CompanyKind::Restaurant, 3, 3, CompanyStatus::Open).Profit = -123'456;
  game.AddCompany(3, CompanyKind::Hotel, 4, 2, CompanyStatus::Closed, 6);
}

Scene Own(std::unique_ptr<QWidget> window, std::unique_ptr<GameFixture> game) {
  Scene scene;
  scene.game = std::move(game);
  scene.root = window.get();
  scene.window = std::move(window);
  return scene;
}

struct WindowCase {
  const char* name;
  std::function<Scene()> open;
};

std::unique_ptr<GameFixture> FilledGame() {
  auto game = std::make_unique<GameFixture>();
  FillGame(*game);
  return game;
}

const std::vector<WindowCase>& Cases() {
  static const std::vector<WindowCase> cases{
      {"MainWindow",
       [] {
         Scene scene;
         scene.shell = std::make_unique<velmora::testing::WindowFixture>();
         scene.shell->StartGame();
         // Funds far below zero: the outlook in the status bar turns red.
         scene.shell->game.State.Building.Funds = -50'000'000;
         scene.shell->game.Signals.FundsChanged();
         scene.root = &scene.shell->window;
         return scene;
       }},
      {"NewGameDialog",
       [] {
         auto game = FilledGame();
         auto window = std::make_unique<NewGameDialog>(game->session);
         return Own(std::move(window), std::move(game));
       }},
      {"BuildingWindow",
       [] {
         auto game = FilledGame();
         auto window = std::make_unique<BuildingWindow>(game->session, game->observer);
         game->session.CurrentFloor = 2;
         window->showCurrentFloor();
         return Own(std::move(window), std::move(game));
       }},
      {"PlacementDialog",
       [] {
         auto game = FilledGame();
         auto window = std::make_unique<PlacementDialog>(game->session);
         return Own(std::move(window), std::move(game));
       }},
      {"ConstructionDialog",
       [] {
         auto game = FilledGame();
         // Little money: the outlook after the construction is below zero and shown in red.
         game->state.Building.Funds = 1'000;
         auto window = std::make_unique<ConstructionDialog>(game->session);
         return Own(std::move(window), std::move(game));
       }},
      {"CompanyCreationDialog",
       [] {
         auto game = FilledGame();
         game->state.Building.FloorCount = 20;  // room enough for a hotel
         auto window = std::make_unique<CompanyCreationDialog>(game->session);
         NamedChild<QAbstractButton>(*window, "HotelOption")->click();
         return Own(std::move(window), std::move(game));
       }},
      {"CompanyConfirmationDialog",
       [] {
         // Company 1 placed on two free floors: every value of the confirmation is shown.
         auto game = std::make_unique<GameFixture>();
         PlacementSummary summary;
         for (const int floor : {2, 3}) {
           game->session.CurrentFloor = static_cast<std::int16_t>(floor);
           velmora::MarkRoomAction(0).Execute(game->session);
         }
         velmora::CompletePlacementAction(&summary).Execute(game->session);
         auto window = std::make_unique<CompanyConfirmationDialog>(game->session, summary);
         return Own(std::move(window), std::move(game));
       }},
      {"RoomTenantWindow",
       [] {
         auto game = FilledGame();
         auto window = std::make_unique<RoomTenantWindow>(game->session, game->observer);
         window->showRoom(2, 1, TileColumnOfRoom(game->state, 2, 0));
         return Own(std::move(window), std::move(game));
       }},
      {"CompanyInfoWindow",
       [] {
         auto game = FilledGame();
         auto window = std::make_unique<CompanyInfoWindow>(game->session, game->observer);
         NamedChild<CompanyListView>(*window, "CompanyList")->selectRow(1);
         return Own(std::move(window), std::move(game));
       }},
      {"EventWindow",
       [] {
         auto window = std::make_unique<EventWindow>();
         window->setMessage(QStringLiteral("取引先の倒産により、資金が減りました。"),
                            QStringLiteral("100年目 12月 月末"));
         return Own(std::move(window), FilledGame());
       }},
      {"EventWindowWarning",
       [] {
         auto window = std::make_unique<EventWindow>();
         window->setMessage(QStringLiteral("このままでは3月末に資金がマイナスです！"), QStringLiteral("2年目 1月 月末"),
                            EventWindow::Tone::Warning);
         return Own(std::move(window), FilledGame());
       }},
      {"GameLogWindow",
       [] {
         auto game = FilledGame();
         auto window = std::make_unique<GameLogWindow>(game->session, game->observer, nullptr);
         velmora::RecordWarning(game->session, "資金がマイナスです");
         velmora::RecordEvent(game->session, velmora::DisasterKind::None,
                              "社員がやる気満々で仕事がはかどり利益アップ！", game->state.Building.Funds);
         return Own(std::move(window), std::move(game));
       }},
      {"FinanceChartWindow",
       [] {
         auto game = FilledGame();
         auto window = std::make_unique<FinanceChartWindow>(game->session, game->observer, nullptr);
         return Own(std::move(window), std::move(game));
       }},
      {"ResultsDialog",
       [] {
         velmora::PlayedGame played;
         played.BuildingName = "ベルモア";
         played.EndYear = 3;
         played.EndMonth = 3;
         played.FinalFunds = -1'234;
         played.Floors = 7;
         played.Level = 2;
         played.PlayedOn = "2026-12-13";
         auto window = std::make_unique<ResultsDialog>(std::vector{played}, std::optional<std::size_t>(0));
         return Own(std::move(window), FilledGame());
       }},
      {"GameEndDialog",
       [] {
         const velmora::GameEndNotice notice{"ゲームオーバー", "資金がマイナスのまま年度末を迎えました。\r3年"};
         auto window = std::make_unique<GameEndDialog>(notice);
         return Own(std::move(window), FilledGame());
       }},
  };
  return cases;
}

// What lies behind a widget: the first of it and its ancestors that paints its own background, or a filled sibling
// drawn before it that covers it (the company list's frame under its rows), or else the window.
QColor BackgroundBehind(QWidget* widget) {
  // The room numbers stand on the floor view's pictures: the picture's mean colour under the number.
  if (auto* floor = qobject_cast<FloorView*>(widget->parentWidget())) {
    widget->hide();
    const QImage picture =
        floor->grab(QRect(widget->pos(), QSize(widget->fontMetrics().height(), widget->fontMetrics().height())))
            .toImage();
    widget->show();
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QColor pixel = picture.pixelColor(x, y);
        red += pixel.redF();
        green += pixel.greenF();
        blue += pixel.blueF();
      }
    const double count = std::max(1, picture.width() * picture.height());
    return QColor::fromRgbF(static_cast<float>(red / count), static_cast<float>(green / count),
                            static_cast<float>(blue / count));
  }
  for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    const bool fills = at->autoFillBackground() && !at->testAttribute(Qt::WA_TranslucentBackground) &&
                       at->backgroundRole() != QPalette::NoRole;
    if (fills || at->isWindow()) return at->palette().color(at->backgroundRole());
    const QWidget* parent = at->parentWidget();
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(at)) - 1; i >= 0; --i) {
      const auto* below = qobject_cast<const QWidget*>(siblings[i]);
      if (below != nullptr && below->isVisibleTo(parent) && below->autoFillBackground() &&
          below->geometry().contains(at->geometry()))
        return below->palette().color(below->backgroundRole());
    }
  }
  return {};
}

// The texts of a window the player reads on its own colours: labels, radio buttons and check boxes (push buttons and
// views paint their faces from the palette's own pairs).
bool ShowsText(const QWidget* w, const QWidget* root) {
  if (!w->isVisibleTo(root) || !w->isEnabled() || w->objectName().startsWith(QStringLiteral("qt_"))) return false;
  if (const auto* label = qobject_cast<const QLabel*>(w))
    return !label->text().trimmed().isEmpty() && label->pixmap().isNull();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w))
    return qobject_cast<const QPushButton*>(w) == nullptr && !button->text().isEmpty();
  return false;
}

// One field of the table: a text, or a line of a list view.
struct Field {
  QString name;
  std::function<QColor()> text;
  std::function<QColor()> background;
};

std::vector<Field> FieldsOf(QWidget& root) {
  std::vector<Field> fields;
  const QList<QWidget*> widgets = root.findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (ShowsText(w, &root)) {
      const QString name =
          w->objectName().isEmpty()
              ? QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), w->property("text").toString().left(12))
              : w->objectName();
      fields.push_back(
          {name, [w] { return w->palette().color(w->foregroundRole()); }, [w] { return BackgroundBehind(w); }});
    }
    // A list's lines: a colour of their own (a warning) or the view's text, on the view's face.
    if (auto* list = qobject_cast<QListView*>(w); list != nullptr && list->model() != nullptr) {
      for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        fields.push_back({QStringLiteral("%1 line %2").arg(list->objectName()).arg(row),
                          [list, index] {
                            const QVariant own = index.data(Qt::ForegroundRole);
                            return own.isValid() ? own.value<QBrush>().color() : list->palette().color(QPalette::Text);
                          },
                          [list] { return list->viewport()->palette().color(list->viewport()->backgroundRole()); }});
      }
    }
  }
  return fields;
}

enum class PaletteKind { Light, Dark };

QPalette PaletteOf(PaletteKind kind) {
  return kind == PaletteKind::Dark ? velmora::testing::DarkPalette() : QApplication::style()->standardPalette();
}

}  // namespace

Q_DECLARE_METATYPE(PaletteKind)

class PaletteContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallGameFonts(); }
  void cleanupTestCase() { QApplication::setPalette(PaletteOf(PaletteKind::Light)); }

  void everyText_data() {
    QTest::addColumn<PaletteKind>("palette");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("field");
    for (const auto& [kind, paletteName] :
         {std::pair{PaletteKind::Light, "light"}, std::pair{PaletteKind::Dark, "dark"}})
      for (int w = 0; w < static_cast<int>(Cases().size()); ++w) {
        Scene scene = Cases()[static_cast<std::size_t>(w)].open();
        const std::vector<Field> fields = FieldsOf(*scene.root);
        for (int f = 0; f < static_cast<int>(fields.size()); ++f)
          QTest::addRow("%s/%s/%s", paletteName, Cases()[static_cast<std::size_t>(w)].name,
                        qPrintable(fields[static_cast<std::size_t>(f)].name))
              << kind << w << f;
      }
  }

  // The selected company's row is outlined so that it stands out under either palette: the outline stands apart from
  // both the highlight inside it and the table round it (3 : 1, as for the parts of a control), and encloses the row.
  void selectedRowIsOutlined_data() {
    QTest::addColumn<PaletteKind>("palette");
    QTest::newRow("light") << PaletteKind::Light;
    QTest::newRow("dark") << PaletteKind::Dark;
  }

  void selectedRowIsOutlined() {
    QFETCH(PaletteKind, palette);
    shown_.reset();
    QApplication::setPalette(PaletteOf(palette));
    GameFixture game;
    FillGame(game);
    CompanyInfoWindow window(game.session, game.observer);
    auto* list = NamedChild<CompanyListView>(window, "CompanyList");
    list->selectRow(1);
    window.show();
    const QLabel* cell = NamedChild<QLabel>(window, "Kind_1");
    const QLabel* table = NamedChild<QLabel>(window, "ListFrame");
    const QFrame* outline = nullptr;
    for (const QFrame* frame : list->findChildren<QFrame*>())
      if (frame->metaObject() == &QFrame::staticMetaObject && frame->isVisibleTo(list)) outline = frame;
    QVERIFY(outline != nullptr);
    QVERIFY(outline->geometry().contains(cell->geometry()));
    QVERIFY(outline->geometry().height() < 2 * cell->height());
    const QColor line = outline->palette().color(outline->foregroundRole());
    QVERIFY(Contrast(line, cell->palette().color(QPalette::Window)) >= 3.0);
    QVERIFY(Contrast(line, table->palette().color(QPalette::Window)) >= 3.0);
  }

  void everyText() {
    QFETCH(PaletteKind, palette);
    QFETCH(int, window);
    QFETCH(int, field);
    // The rows of a window and palette follow one another: the window is opened once for them, after the palette
    // is set on the application as a desktop theme sets it before the game starts.
    if (!shown_ || shownPalette_ != palette || shownWindow_ != window) {
      shown_.reset();
      QApplication::setPalette(PaletteOf(palette));
      shown_ = Cases()[static_cast<std::size_t>(window)].open();
      shown_->root->show();
      shownFields_ = FieldsOf(*shown_->root);
      shownPalette_ = palette;
      shownWindow_ = window;
    }
    QVERIFY(field < static_cast<int>(shownFields_.size()));
    const Field& f = shownFields_[static_cast<std::size_t>(field)];
    const QColor text = f.text();
    const QColor background = f.background();
    const double contrast = Contrast(text, background);
    QVERIFY2(contrast >= LeastContrast, qPrintable(QStringLiteral("%1: text %2 on %3, contrast %4")
                                                       .arg(f.name, text.name(), background.name())
                                                       .arg(contrast, 0, 'f', 2)));
  }

 private:
  std::optional<Scene> shown_;
  std::vector<Field> shownFields_;
  PaletteKind shownPalette_ = PaletteKind::Light;
  int shownWindow_ = -1;
};

QTEST_MAIN(PaletteContrastTest)
#include "PaletteContrastTest.moc"
