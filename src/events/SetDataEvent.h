// SetDataEvent: writes level variables, item by item in order. Change
// writes the text; Add and Reduce treat the variable as a set of flags in
// a decimal integer (unset reads 0): Add ORs the value in (1 Add 2 gives 3,
// 1 Add 1 stays 1), Reduce takes it away when it shares a flag with the
// variable (c - n, so 1 Reduce 3 gives -2) and leaves it otherwise. Both
// write the plain decimal result back ("0" for an unset variable left as
// it was). Text that is not a decimal integer is reported and reads 0.
#pragma once

#include <string>
#include <vector>

#include "events/CombinedEventBase.h"

class SetDataEvent : public CombinedEventBase {
    TW_COMPONENT(SetDataEvent)
public:
    enum class ValueType : int { Change = 0, Add = 1, Reduce = 2 };

    struct DataEventItem {
        std::string eventName;   // the variable
        std::string eventValue;  // the text written; a decimal integer for Add and Reduce
        ValueType valueType = ValueType::Change;
    };

    std::vector<DataEventItem> dataEventItems;

protected:
    void M_Init(bool isLoadGame) override;

private:
    void Apply(const DataEventItem& item, size_t index);
};
