// The name filter of the settings window, asking the hall-of-fame file's own encoder.
#include "ui/name_filter.h"

#include "persist/hall_of_fame.h"

namespace glimrow::ui {

bool NameFits(const QString& name) {
    return persist::NameFitsHallOfFame(name.toStdString());
}

QValidator::State NameValidator::validate(QString& input, int& /*pos*/) const {
    return NameFits(input) ? Acceptable : Invalid;
}

}  // namespace glimrow::ui
