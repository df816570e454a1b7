#pragma once

#include "engine/dialogs/tev_native_data_marshaller.h"
#include "include/formloom/dialog_controller_data.h"

#include <QVariant>

#include <memory>

namespace NativeDataMarshallers {

// The common pattern of every marshaller: check both classes, make a default record or holder, and copy
// the fields over. A marshaller only supplies the two copies; records and holders of other classes are
// refused here, before anything is written.
template <class Record, class Holder> class TypedMarshaller : public ITevNativeDataMarshaller {
public:
    QVariant ConvertFromNative(const void* record) override {
        const Record* typed = AsRecord(const_cast<void*>(record));
        if (!typed)
            return {};
        Holder holder;
        ToHolder(*typed, holder);
        return QVariant::fromValue(holder);
    }

    void* ConvertToNative(const QVariant& holder) override {
        if (holder.metaType() != QMetaType::fromType<Holder>())
            return nullptr;
        auto record = std::make_unique<Record>();
        // A record filled only in part is still returned: what the copy made may belong to its user.
        ToRecord(*static_cast<const Holder*>(holder.constData()), *record);
        return static_cast<IDialogControllerData*>(record.release());
    }

    bool ConvertToNativeWithUpdate(const QVariant& holder, void* record) override {
        Record* typed = AsRecord(record);
        if (!typed || holder.metaType() != QMetaType::fromType<Holder>())
            return false;
        return ToRecord(*static_cast<const Holder*>(holder.constData()), *typed);
    }

protected:
    // Fills a new holder from the record.
    virtual void ToHolder(const Record& record, Holder& holder) const = 0;
    // Overwrites the record's fields from the holder; lists are emptied first, their storage kept. False
    // when the holder could not be carried over whole; what was written stays.
    virtual bool ToRecord(const Holder& holder, Record& record) const = 0;

private:
    // Records travel as void*, but always as the common base; anything else of that base is refused.
    static Record* AsRecord(void* record) {
        return record ? dynamic_cast<Record*>(static_cast<IDialogControllerData*>(record)) : nullptr;
    }
};

} // namespace NativeDataMarshallers
