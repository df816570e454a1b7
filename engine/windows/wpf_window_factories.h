#pragma once

#include "engine/windows/i_tev_maske_wpf_window_factory.h"

#include <array>

namespace KorvaneWpfControls {

// The mask's compiled XAML class, instantiated.
class FORMLOOM_EXPORT WpfWindowFactoryFromCompiledBaml : public ITevMaskeWpfWindowFactory {
public:
    explicit WpfWindowFactoryFromCompiledBaml(const WpfDialogID& id) : ITevMaskeWpfWindowFactory(id) {}

protected:
    QWidget* Produce() override;
};

// The mask's XAML text, parsed.
class FORMLOOM_EXPORT WpfWindowFactoryFromXaml : public ITevMaskeWpfWindowFactory {
public:
    explicit WpfWindowFactoryFromXaml(const WpfDialogID& id) : ITevMaskeWpfWindowFactory(id) {}

protected:
    QWidget* Produce() override;
};

// A new, empty mask window sized and titled from the mask template, filled later from the item records.
class FORMLOOM_EXPORT WpfWindowFactoryDynamically : public ITevMaskeWpfWindowFactory {
public:
    // A canvas is never narrower than this.
    static constexpr int MinimumWidth = 500;

    // `title` is not copied: the caller keeps it alive until the factory was asked. `settings` (eight
    // ints, or null for zeros) is copied.
    WpfWindowFactoryDynamically(const WpfDialogID& id, int width, int height, const wchar_t* title,
                                int titleTextNumber, const int* settings);

protected:
    QWidget* Produce() override;

private:
    int m_width;
    int m_height;
    const wchar_t* m_title;
    int m_titleTextNumber;
    std::array<int, 8> m_settings{};
};

} // namespace KorvaneWpfControls
