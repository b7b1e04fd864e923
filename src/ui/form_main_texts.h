// The main window's turn texts (the prompts of a turn, the month and week read out, the autosave's
// failure), declared for the translation tools under the window's own context so that their English is
// kept with the window's; the window's turn code asks for them through tr() by these same texts.
#pragma once

#include <QtGlobal>
#include <array>

namespace glimrow::ui {

[[maybe_unused]] inline constexpr std::array<const char*, 8> kMainTurnTexts{
    QT_TRANSLATE_NOOP("glimrow::ui::form_Main", "コンピュータの番です・・・"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Main", "自動保存できませんでした。\n保存先に書き込めません。"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Main", "%1ヶ月"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Main", "%1週目"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Main", "%1さんのターンです"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Main", "サイコロをクリックまたはリターンキーを押してください"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Main", "あと%1マスです"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Main", "矢印キーまたは矢印キーで移動できます"),
};

}  // namespace glimrow::ui
