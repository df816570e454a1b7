#include "include/tevkor/dialog_draw.h"
#include "include/tevkor/interface_registry.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace {

constexpr GUID kDialogDrawId{0x1b230e9a, 0x08e8, 0x49c1, {0x94, 0x1b, 0x09, 0x05, 0xc6, 0xe3, 0xd4, 0x63}};
// The row attribute that marks a row empty when its value is 0.
constexpr int kRowStateAttribute = 210;
constexpr int kNoDialog = -1;

struct Entry {
    int dialogId = 0;
    int controlId = 0;
    std::shared_ptr<HostGridTable> table;
};

struct Grids {
    std::mutex lock;
    std::vector<Entry> entries;
    int current = kNoDialog;

    static Grids& Instance() {
        static Grids grids;
        return grids;
    }
    // Drops the table of a grid; the lock is held.
    void Forget(int dialogId, int controlId) {
        std::erase_if(entries,
                      [&](const Entry& e) { return e.dialogId == dialogId && e.controlId == controlId; });
    }
};

std::vector<Entry> Snapshot() {
    Grids& g = Grids::Instance();
    std::lock_guard guard(g.lock);
    return g.entries;
}

class DialogDrawService final : public IDialogDraw {
public:
    int getGridControlCount() override { return int(Snapshot().size()); }

    bool getGridControlEntry(int index, int* controlId, int* rect, int* dialogId,
                             CGridControl** grid) override {
        const std::vector<Entry> entries = Snapshot();
        if (index < 0 || index >= int(entries.size()))
            return false;
        const Entry& e = entries[std::size_t(index)];
        if (controlId)
            *controlId = e.controlId;
        if (rect)
            std::fill(rect, rect + 4, 0);
        if (dialogId)
            *dialogId = e.dialogId;
        if (grid)
            *grid = &e.table->native;
        return true;
    }

    void getGridControlColumn(int dialogHandle, int controlId, int* column,
                              CGridControlColumnFlags* flags) override {
        if (!column)
            return;
        *column = 0;
        const std::shared_ptr<HostGridTable> table = HostGrids_Find(dialogHandle, controlId);
        if (!table)
            return;
        if (table->columnCursor >= table->Columns().size()) {
            table->columnCursor = 0; // the next walk starts again
            return;
        }
        const HostGridTable::Column& c = table->Columns()[table->columnCursor++];
        *column = c.attribute;
        if (flags)
            *flags = c.flags;
    }

    CQ_Attrib* getGridControlAttrib(int dialogHandle, int controlId, int row, int attribute) override {
        const std::shared_ptr<HostGridTable> table = HostGrids_Find(dialogHandle, controlId);
        HostGridCell* cell = table ? table->Cell(row, attribute) : nullptr;
        return cell ? &cell->attrib : nullptr;
    }

    int getGridControlData(int dialogHandle, int controlId, int row, int attribute, bool* check) override {
        const HostGridCell* cell = Find(dialogHandle, controlId, row, attribute);
        if (check)
            *check = cell && cell->check;
        if (!cell)
            return 0;
        const Attrib19er_t* v = cell->attrib.Value();
        if (v->type == AttribType::Real)
            return real2int(v->value.real);
        return v->type == AttribType::Integer ? v->value.integer : 0;
    }

    const wchar_t* getGridControlStringData(int dialogHandle, int controlId, int row, int attribute,
                                            bool* check) override {
        const HostGridCell* cell = Find(dialogHandle, controlId, row, attribute);
        if (check)
            *check = cell && cell->check;
        if (!cell || cell->attrib.GetType() != AttribType::Text)
            return nullptr;
        return cell->attrib.Value()->value.text;
    }

    bool getGridControlStructData(int dialogHandle, int controlId, int row, int attribute, void* record,
                                  int size, bool* check) override {
        const HostGridCell* cell = Find(dialogHandle, controlId, row, attribute);
        if (check)
            *check = cell && cell->check;
        if (!cell || !record || size <= 0 || cell->record.empty())
            return false;
        std::memcpy(record, cell->record.data(), std::min(std::size_t(size), cell->record.size()));
        return true;
    }

    int getGridControlDocumentID(int index) override {
        const std::vector<Entry> entries = Snapshot();
        if (index < 0 || index >= int(entries.size()))
            return 0;
        return entries[std::size_t(index)].table->documentId;
    }

    void updateGridControlData(int dialogHandle, int controlId, int row, int attribute, int value,
                               bool check) override {
        if (HostGridCell* cell = Make(dialogHandle, controlId, row, attribute)) {
            _setIntAttrib(cell->attrib.Value(), attribute, value);
            cell->check = check;
            Store(dialogHandle, controlId, row, cell->attrib);
        }
    }

    void updateGridControlStringData(int dialogHandle, int controlId, int row, int attribute,
                                     const wchar_t* text, bool check) override {
        if (HostGridCell* cell = Make(dialogHandle, controlId, row, attribute)) {
            _setStringAttrib(cell->attrib.Value(), attribute, text);
            cell->check = check;
            Store(dialogHandle, controlId, row, cell->attrib);
        }
    }

    void updateGridControlStructData(int dialogHandle, int controlId, int row, int attribute,
                                     const void* record, int size, bool check) override {
        HostGridCell* cell = Make(dialogHandle, controlId, row, attribute);
        if (!cell || !record || size <= 0)
            return;
        const auto* bytes = static_cast<const unsigned char*>(record);
        cell->record.assign(bytes, bytes + size);
        cell->check = check;
    }

    void getGridItems(int dialogHandle, int controlId, int* rowCount, int* selected) override {
        const std::shared_ptr<HostGridTable> table = HostGrids_Find(dialogHandle, controlId);
        if (rowCount)
            *rowCount = table ? table->RowCount() : 0;
        if (selected)
            *selected = table ? table->selectedRow : -1;
    }

    CQ_AttribSet* getRowAttribSet(int dialogHandle, int controlId, int row) override {
        const std::shared_ptr<HostGridTable> table = HostGrids_Find(dialogHandle, controlId);
        const HostGridTable::Row* r = table ? table->RowAt(row) : nullptr;
        return r ? r->attribSet : nullptr;
    }

    void setGridLastChange(int dialogHandle, int controlId, int row, int attribute) override {
        if (const std::shared_ptr<HostGridTable> table = HostGrids_Find(dialogHandle, controlId)) {
            table->lastChangeRow = row;
            table->lastChangeAttribute = attribute;
        }
    }

    int getCurrentDialogHandle() override {
        Grids& g = Grids::Instance();
        std::lock_guard guard(g.lock);
        return g.current;
    }

    bool getRowIsDisabled(int dialogHandle, int controlId, int row) override {
        const std::shared_ptr<HostGridTable> table = HostGrids_Find(dialogHandle, controlId);
        const HostGridTable::Row* r = table ? table->RowAt(row) : nullptr;
        return r && r->disabled;
    }

private:
    static const HostGridCell* Find(int dialogHandle, int controlId, int row, int attribute) {
        const std::shared_ptr<HostGridTable> table = HostGrids_Find(dialogHandle, controlId);
        return table ? table->FindCell(row, attribute) : nullptr;
    }
    static HostGridCell* Make(int dialogHandle, int controlId, int row, int attribute) {
        const std::shared_ptr<HostGridTable> table = HostGrids_Find(dialogHandle, controlId);
        return table ? table->Cell(row, attribute) : nullptr;
    }
    // A written cell goes on into the module's own data of the row.
    static void Store(int dialogHandle, int controlId, int row, const CQ_Attrib& value) {
        const std::shared_ptr<HostGridTable> table = HostGrids_Find(dialogHandle, controlId);
        const HostGridTable::Row* r = table ? table->RowAt(row) : nullptr;
        if (r && r->attribSet && value.GetNumber() != kRowStateAttribute)
            r->attribSet->insertAttrib(value.Value());
    }
};

class DialogDrawFactory final : public VQ_InterfaceManager::IObjFactory {
public:
    DialogDrawFactory() { VQ_InterfaceManager::RegisterClassFactory(kDialogDrawId, this); }
    ~DialogDrawFactory() { VQ_InterfaceManager::UnregisterClassFactory(kDialogDrawId); }
    DialogDrawFactory(const DialogDrawFactory&) = delete;
    DialogDrawFactory& operator=(const DialogDrawFactory&) = delete;

    void* AcquireInstance() override { return static_cast<IDialogDraw*>(new DialogDrawService); }
    void ReleaseInstance(void* instance) override { delete static_cast<IDialogDraw*>(instance); }
};

const DialogDrawFactory g_factory;

} // namespace

int HostGrids_Register(int dialogId, int controlId, std::shared_ptr<HostGridTable> table,
                       ArrayData* arrayData) {
    if (!table)
        return kNoDialog;
    table->native.arrayData = arrayData;
    table->native.attrParams = table->attrParams;
    table->native.flags = table->flags;
    table->columnCursor = 0;
    Grids& g = Grids::Instance();
    std::lock_guard guard(g.lock);
    g.Forget(dialogId, controlId);
    g.entries.push_back({dialogId, controlId, std::move(table)});
    g.current = dialogId;
    return dialogId;
}

void HostGrids_Unregister(int dialogId, int controlId) {
    Grids& g = Grids::Instance();
    std::lock_guard guard(g.lock);
    g.Forget(dialogId, controlId);
    const auto& entries = g.entries;
    if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.dialogId == g.current; }))
        g.current = entries.empty() ? kNoDialog : entries.back().dialogId;
}

std::shared_ptr<HostGridTable> HostGrids_Find(int dialogHandle, int controlId) {
    Grids& g = Grids::Instance();
    std::lock_guard guard(g.lock);
    for (const Entry& e : g.entries)
        if (e.dialogId == dialogHandle && e.controlId == controlId)
            return e.table;
    return nullptr;
}
