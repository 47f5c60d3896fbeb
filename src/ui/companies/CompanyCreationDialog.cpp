// The company creation window: choose a new company's kind, genre and level, see its price, and found it.
#include "ui/companies/CompanyCreationDialog.h"

#include <algorithm>
#include <array>
#include <optional>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "core/actions/FoundCompanyAction.h"
#include "core/building/FloorLayout.h"
#include "core/companies/ExpectedResult.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "ui/common/AccessiblePurpose.h"
#include "ui/common/ActionFlow.h"
#include "ui/common/FontSetup.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/NamedButton.h"
#include "ui/common/TextColours.h"
#include "ui/common/TileSheet.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"

namespace velmora::ui {

namespace {

constexpr int PictureSize = 135;
// The window's own pale yellow, with the game's dark text on it under any desktop palette.
const QColor CreationBackground{255, 255, 128};
const QRect ExpectedResultPlace{112, 168, PictureSize, 22};

// The captions were laid out for a narrower face: a caption wider than its button gets a smaller size, so that
// it stays whole instead of losing its first and last characters.
void FitCaption(QPushButton* button) {
  const QStyle* style = button->style();
  const int room = button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  const QFont font = button->font();
  button->setFont(FittedFont(font, font.pointSizeF() * 0.75, [&](const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(button->text()) <= room;
  }));
}

}  // namespace

CompanyCreationDialog::CompanyCreationDialog(velmora::GameSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("CompanyCreationDialog");
  setWindowTitle(UiTr("企業作成"));
  setModal(true);
  setFixedSize(248, 231);
  setFont(LabelFont());
  UseGameColours(this, CreationBackground);
  setAutoFillBackground(true);

  struct KindOption {
    velmora::CompanyKind kind;
    const char* caption;
    const char* objectName;
  };
  // The office stands at the top and the hotel at the bottom; the number of genres is each option's tag.
  static constexpr std::array<KindOption, 3> options{{
      {velmora::CompanyKind::Office, Untranslated("会社（オフィス）"), "OfficeOption"},
      {velmora::CompanyKind::Restaurant, Untranslated("レストラン"), "RestaurantOption"},
      {velmora::CompanyKind::Hotel, Untranslated("ホテル"), "HotelOption"},
  }};
  static_assert(options.size() == velmora::FoundableKinds.size());
  for (std::size_t row = 0; row < options.size(); ++row) {
    const KindOption& k = options[row];
    auto* option = new QRadioButton(UiTr(k.caption), this);
    option->setObjectName(QString::fromLatin1(k.objectName));
    option->setGeometry(8, 8 + 32 * static_cast<int>(row), 97, 25);
    option->setProperty("Tag", QString::number(velmora::GenreCountOf(k.kind)));
    // A kind none of whose types fit the building's rooms cannot be chosen until the building grows.
    option->setEnabled(velmora::KindFitsBuilding(session_.State, k.kind));
    connect(option, &QRadioButton::clicked, this, [this, kind = k.kind] { kindClicked(kind); });
  }

  auto* levelHeading = new QLabel(QStringLiteral("Lv."), this);
  levelHeading->setObjectName(QStringLiteral("LevelHeading"));
  levelHeading->setGeometry(6, 104, 18, 12);
  auto* genreHeading = new QLabel(UiTr("種類"), this);
  genreHeading->setObjectName(QStringLiteral("GenreHeading"));
  genreHeading->setGeometry(55, 104, 26, 12);
  WidenToText(genreHeading);

  levelUp_ = NamedButton(this, "LevelUpButton", QStringLiteral("▲"), {8, 120, 17, 17});
  levelDown_ = NamedButton(this, "LevelDownButton", QStringLiteral("▼"), {8, 136, 17, 17});
  auto* back = NamedButton(this, "GenreBackButton", QStringLiteral("←"), {32, 120, 33, 33});
  auto* next = NamedButton(this, "GenreNextButton", QStringLiteral("→"), {72, 120, 33, 33});
  connect(levelUp_, &QPushButton::clicked, this,
          [this] { step(choice_.LevelUp(session_.State.Building.BuildingLevel)); });
  connect(levelDown_, &QPushButton::clicked, this, [this] { step(choice_.LevelDown()); });
  connect(back, &QPushButton::clicked, this, [this] { step(choice_.GenreBack()); });
  connect(next, &QPushButton::clicked, this, [this] { step(choice_.GenreNext()); });

  // The title and the price stay empty until a kind is chosen: a sample text there would read as an offer.
  priceLabel_ = new QLabel(this);
  priceLabel_->setObjectName("PriceLabel");
  SetAccessiblePurpose(priceLabel_, UiTr("最低部屋数と最低費用"));
  // The price runs left of the picture; its two lines shrink rather than run under it.
  priceLabel_->setGeometry(8, 160, 104, 32);
  priceLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // What the chosen type brings a month once open with its minimum rooms, under the picture.
  expectedResultLabel_ = new QLabel(this);
  expectedResultLabel_->setObjectName("ExpectedResultLabel");
  SetAccessiblePurpose(expectedResultLabel_, UiTr("営業したときの毎月の見込み"));
  expectedResultLabel_->setGeometry(ExpectedResultPlace);
  // Over the picture, in the window's own background, where a two-line text takes its bottom rows.
  expectedResultLabel_->setAutoFillBackground(true);
  expectedResultLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  titleLabel_ = new QLabel(this);
  titleLabel_->setObjectName("TitleLabel");
  SetAccessiblePurpose(titleLabel_, UiTr("選んだ種類"));
  titleLabel_->setGeometry(112, 8, 135, 17);
  titleLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);

  picture_ = new QLabel(this);
  picture_->setObjectName("Picture");
  SetAccessiblePurpose(picture_, UiTr("選んだ種類の絵"));
  picture_->setGeometry(112, 32, PictureSize, PictureSize);
  expectedResultLabel_->raise();

  foundAndPlace_ = NamedButton(this, "FoundAndPlaceButton", UiTr("会社作成・配置"), {8, 192, 73, 33});
  foundOnly_ = NamedButton(this, "FoundButton", UiTr("会社作成"), {88, 192, 73, 33});
  auto* cancel = NamedButton(this, "CancelButton", UiTr("キャンセル"), {168, 192, 73, 33});
  FitCaption(foundAndPlace_);
  FitTranslatedCaptions(this);
  foundAndPlace_->setDefault(true);
  connect(foundAndPlace_, &QPushButton::clicked, this, [this] { foundCompany(true); });
  connect(foundOnly_, &QPushButton::clicked, this, [this] { foundCompany(false); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  showEnabledStates();
}

void CompanyCreationDialog::kindClicked(velmora::CompanyKind kind) {
  // The tile is scaled down by dropping whole rows and columns: a smoothed picture would look blurred beside the
  // sharp floor.
  picture_->setPixmap(ScaledTile(KindTile(velmora::TileColumnOfKind(kind), false).toImage(), PictureSize,
                                 picture_->devicePixelRatioF()));
  choice_.ChooseKind(kind);
  showChoice();
}

void CompanyCreationDialog::step(bool changed) {
  if (changed) showChoice();
}

void CompanyCreationDialog::showChoice() {
  SetFittedText(titleLabel_, QString::fromStdString(choice_.Title()), 9.0);
  SetFittedText(priceLabel_, LabelText(choice_.PriceText()), 9.0);
  const auto expected = velmora::ExpectedResultAtMinimumRooms(session_.State, choice_.Prepared());
  const std::string shown = expected ? velmora::NarrowExpectedResultText(*expected, velmora::ReadingMoneyText) : "";
  SetFittedText(expectedResultLabel_, QString::fromStdString(shown), 9.0);
  // A text of two lines (English: its caption above the range) takes the picture's bottom rows for the first.
  const int extraLines = static_cast<int>(std::count(shown.begin(), shown.end(), '\n'));
  const int extra = extraLines * QFontMetrics(expectedResultLabel_->font()).lineSpacing();
  expectedResultLabel_->setGeometry(ExpectedResultPlace.adjusted(0, -extra, 0, 0));
  expectedResultLabel_->setToolTip(expected ? ExactAmountTip(shown, velmora::ExpectedResultText(*expected))
                                            : QString());
  showEnabledStates();
}

void CompanyCreationDialog::foundCompany(bool thenPlace) {
  using Placing = velmora::FoundCompanyAction::Placing;
  if (!RunAction(this, session_, velmora::FoundCompanyAction(choice_, thenPlace ? Placing::AtOnce : Placing::Later)))
    return;
  if (thenPlace) {
    placementChosen_ = true;
    accept();
    return;
  }
  ShowNotice(this, LabelText(velmora::FoundWithoutPlacingText(session_)));
}

void CompanyCreationDialog::showEnabledStates() {
  const bool chosen = choice_.KindChosen();
  for (QPushButton* button : {levelUp_, levelDown_, foundAndPlace_, foundOnly_}) button->setEnabled(chosen);
  // A type whose minimum rooms exceed every tenant room of the building could never be placed: the refusal
  // (the rooms it needs against the free ones) says why on the greyed button.
  const bool fits = !chosen || velmora::FitsBuilding(session_.State, choice_.Prepared());
  foundAndPlace_->setEnabled(chosen && fits);
  const velmora::ActionQuery placing =
      velmora::FoundCompanyAction(choice_, velmora::FoundCompanyAction::Placing::AtOnce).Query(session_);
  foundAndPlace_->setToolTip(!fits && placing.Refusal ? QString::fromStdString(*placing.Refusal) : QString());
}

}  // namespace velmora::ui
