#pragma once
// The registry of the per-stage world records: at most one record per exact
// run-time type, kept in registration order, saved and loaded together.
// Records are owned by the registry from registration until ResetData.

#include "data/save/SaveDataBase.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Zuzeze::Data {

class SaveDataManager {
public:
    /// False with a warning for a null record or a type already registered
    /// (the earlier record stays; the rejected one is dropped).
    static bool TryRegistData(std::unique_ptr<SaveDataBase> data);

    /// The record registered under exactly `type`; null with a warning.
    [[nodiscard]] static SaveDataBase* GetData(const std::type_info& type);
    /// Lookup is by exact type: a base of a registered record finds nothing.
    template <class T>
    [[nodiscard]] static T* GetData()
    {
        return dynamic_cast<T*>(GetData(typeid(T)));
    }

    /// Every record in registration order. One record failing does not stop
    /// the others; false when any could not be written.
    static bool SaveAll();
    /// Every record in registration order. A damaged file, or a record whose
    /// load fails in any way, is logged once and that record starts empty;
    /// the records after it still load and no file is changed.
    static void LoadAll();
    /// Forgets every record, unsaved; the registry stays, empty.
    static void ResetData();

    SaveDataManager() = delete;
};

}  // namespace Zuzeze::Data
