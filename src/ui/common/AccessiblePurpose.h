// What a screen reader reads for a label that shows a value or a picture: what it is for, then what it shows.
#pragma once

class QLabel;
class QString;

namespace velmora::ui {

// From now on the label's accessible name is purpose followed by the text it shows ("資金：10億円", in English
// "Funds: 1 billion yen"), or purpose alone while it shows no text (a picture, an empty value).
void SetAccessiblePurpose(QLabel* label, const QString& purpose);

}  // namespace velmora::ui
