// Keeps out of a name box what the hall-of-fame file could not keep: the double quote, control
// characters and anything Shift-JIS (CP932) has no code for, such as emoji.
#pragma once

#include <QString>
#include <QValidator>

namespace glimrow::ui {

// Whether a player's name survives the hall-of-fame file as typed.
bool NameFits(const QString& name);

// Refuses a keystroke, paste or input-method text that would make the name unfit.
class NameValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace glimrow::ui
