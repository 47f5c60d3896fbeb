// Every reason the save file loader can give for refusing a file, as patterns with each number read as N:
// what make_seeds checks its broken seeds against and reason_tally checks a corpus against.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"

namespace velmora::fuzz {

// A reason with every run of digits (a company's index, a floor, a size) turned into one N, so that reasons
// differing only in their numbers count as one.
inline std::string WithoutNumbers(const std::string& reason) {
  std::string shown;
  for (const char c : reason) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (shown.empty() || shown.back() != 'N') shown += 'N';
    } else {
      shown += c;
    }
  }
  return shown;
}

// The loader writes these texts itself, so a new refusal there must be added here: reason_tally names any
// reason a corpus reaches that this list lacks.
inline std::vector<std::string> LoadRefusalPatterns() {
  std::vector<std::string> patterns = {
      "セーブファイルが短すぎます（Nバイト、少なくともNバイト必要です）",
      "セーブファイルが短すぎます（記録の途中で終わっています）",
      NoGameInFileText,
  };
  // Each text of the record can be too long to count, run past the end of the file or hold a byte that is
  // no character; the company names all read as one place.
  for (const char* place : {"予備の文字列", "ビル名", "月の報告", "年の報告", "会社Nの名前"}) {
    for (const char* failure :
         {"の長さが正しくありません", "がファイルの終わりを越えています", "に読めない文字があります"})
      patterns.push_back(std::string("セーブファイルの") + place + failure);
  }
  for (const char* breach :
       {"ビルのレベルが3を超えています", "ビルの階数が100を超えています", "工事中の印が正しくありません",
        "日付が正しくありません", "会社Nの種類が正しくありません", "会社Nのレベルが3を超えています",
        "会社Nの状態が正しくありません", "会社Nの期待度が100を超えています", "会社Nの部屋の階が1から100の外です",
        "会社Nの部屋の位置が0から8の外です", "会社Nの部屋に別の会社が入っています",
        "会社Nの部屋一覧に同じ部屋が二度あります", "N階の部屋Nの会社番号が正しくありません",
        "N階の部屋Nの種類が正しくありません", "N階の部屋Nが会社の部屋一覧にありません"})
    patterns.push_back(std::string("セーブファイルの内容が正しくありません：") + breach);
  for (std::string& pattern : patterns) pattern = WithoutNumbers(pattern);
  return patterns;
}

}  // namespace velmora::fuzz
