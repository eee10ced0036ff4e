/*
 * Shows a message box with plain Xlib calls. `ShowX11Box` sets a UTF-8 locale, opens the display
 * and builds a `Box`, whose constructor measures the text, fixes the layout and creates the window
 * with its properties. `Run` then maps the window and handles events until one closes it, drawing
 * on exposure. The window, its graphics context and the fonts all belong to the display
 * connection, so they have to go before it closes.
 */
#include "platform/desktop/X11Box.h"

#include "platform/desktop/GameIcon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {
namespace {

constexpr int MARGIN = 20;
constexpr int BUTTON_WIDTH = 90;
constexpr int BUTTON_HEIGHT = 30;
constexpr unsigned long BACKGROUND = 0x383635;
constexpr unsigned long INK = 0xd1cfcd;
constexpr unsigned long BUTTON = 0x696663;
constexpr unsigned long EDGE = 0x8c8782;
constexpr char BUTTON_TEXT[] = "OK";

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// Freeing a font set takes its display, so the deleter carries the pointer, and the display must
// still be open when it runs.
struct FontSetFreer {
    Display* display;
    void operator()(XFontSet fonts) const { XFreeFontSet(display, fonts); }
};
using FontSet = std::unique_ptr<std::remove_pointer_t<XFontSet>, FontSetFreer>;

// Keeps empty lines: "a\n" gives "a" and "", and an empty text gives one empty line.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // At the last line `end` is npos, and `substr` cuts the huge count down to what is left.
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

/// UTF-8 text in any of the server's fonts at about 12 points: a path may hold any letter.
FontSet OpenFonts(Display* display) {
    char** missing = nullptr;
    int missingCount = 0;
    char* fallback = nullptr;
    XFontSet fonts = nullptr;
    // The first pattern takes any family in a medium, upright face of 120 tenths of a point;
    // "fixed" is tried only if that yields no font set.
    for (const char* pattern : {"-*-*-medium-r-normal--*-120-*-*-*-*-*-*", "fixed"}) {
        fonts = XCreateFontSet(display, pattern, &missing, &missingCount, &fallback);
        // The list of character sets without a font can come with a usable font set too, so it is
        // freed in either case.
        if (missing)
            XFreeStringList(missing);
        if (fonts)
            break;
    }
    // May hold null when both patterns fail; the deleter is not called then.
    return FontSet(fonts, FontSetFreer{display});
}

int TextWidth(XFontSet fonts, const std::string& text) {
    XRectangle ink{};
    XRectangle logical{};
    Xutf8TextExtents(fonts, text.data(), static_cast<int>(text.size()), &ink, &logical);
    return logical.width;
}

/// The icon as _NET_WM_ICON has it: its width, its height, then each pixel as ARGB, in a long of the client's own.
std::vector<unsigned long> IconProperty() {
    const auto icon = GameIcon();
    if (!icon)
        return {};
    std::vector<unsigned long> property{static_cast<unsigned long>(icon->width),
                                        static_cast<unsigned long>(icon->height)};
    property.reserve(property.size() + icon->pixels.size());
    // Alpha goes in the highest of the four bytes: a 255, r 16, g 32, b 48 gives 0xff102030. Each
    // channel is widened before its shift, so that a high alpha does not run into the sign of an
    // int.
    for (const Rgba& pixel : icon->pixels)
        property.push_back(static_cast<unsigned long>(pixel.a) << 24 | static_cast<unsigned long>(pixel.r) << 16 |
                           static_cast<unsigned long>(pixel.g) << 8 | pixel.b);
    return property;
}

class Box {
public:
    Box(Display* display, std::string_view title, std::string_view text)
        : _display(display), _fonts(OpenFonts(display)), _lines(Lines(text)) {
        // Without fonts nothing can be measured or drawn. The window stays 0, `isOpen` is false,
        // and `ShowX11Box` returns false.
        if (!_fonts)
            return;
        const XFontSetExtents* extents = XExtentsOfFontSet(_fonts.get());
        // The 4 extra pixels are the gap between lines; `Draw` allows for them when it centres the
        // label.
        _lineHeight = extents->max_logical_extent.height + 4;
        // The extent's y is the top of the letters relative to the baseline, hence negative.
        _ascent = -extents->max_logical_extent.y;
        int textWidth = BUTTON_WIDTH;
        for (const std::string& line : _lines)
            textWidth = std::max(textWidth, TextWidth(_fonts.get(), line));
        _width = textWidth + 2 * MARGIN;
        // Three lines of 20 pixels make 20 + 60 + 20 + 30 + 20 = 150.
        _height = MARGIN + static_cast<int>(_lines.size()) * _lineHeight + MARGIN + BUTTON_HEIGHT + MARGIN;
        Open(title);
    }

    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;
    // The body runs before the members are destroyed, so the fonts go last, while the caller's
    // display is still open.
    ~Box() {
        if (_gc)
            XFreeGC(_display, _gc);
        if (_window)
            XDestroyWindow(_display, _window);
    }

    bool isOpen() const { return _window != 0; }

    /// Draws and waits until the player closes it.
    void Run() {
        const Atom closing = XInternAtom(_display, "WM_DELETE_WINDOW", False);
        // Asks the window manager to send a message when the title bar's close button is used,
        // instead of cutting the connection to the display. The loop compares that message with
        // `closing`.
        XSetWMProtocols(_display, _window, const_cast<Atom*>(&closing), 1);
        XMapRaised(_display, _window);
        // No closing key equals this, so a release that comes before the first press leaves the
        // box open.
        KeySym pressed = NoSymbol;
        for (bool open = true; open;) {
            XEvent event{};
            XNextEvent(_display, &event);
            // The count tells how many exposures are still to follow; drawing waits for the last
            // of them, as `Draw` paints the whole box.
            if (event.type == Expose && event.xexpose.count == 0)
                Draw();
            // On the release of a key pressed in the box: a key held as it opens does not close it, and the release
            // does not land in the window below.
            else if (event.type == KeyPress)
                pressed = XLookupKeysym(&event.xkey, 0);
            else if (event.type == KeyRelease)
                open = !(IsClosingKey(pressed) && XLookupKeysym(&event.xkey, 0) == pressed);
            else if (event.type == ButtonRelease)
                open = !IsOnButton(event.xbutton.x, event.xbutton.y);
            else if (event.type == ClientMessage)
                open = static_cast<Atom>(event.xclient.data.l[0]) != closing;
        }
    }

private:
    static bool IsClosingKey(KeySym key) {
        return key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space;
    }

    int buttonX() const { return (_width - BUTTON_WIDTH) / 2; }
    // In a box 150 high the button starts at 150 - 20 - 30 = 100 and covers rows 100 to 129.
    int buttonY() const { return _height - MARGIN - BUTTON_HEIGHT; }

    bool IsOnButton(int x, int y) const {
        return x >= buttonX() && x < buttonX() + BUTTON_WIDTH && y >= buttonY() && y < buttonY() + BUTTON_HEIGHT;
    }

    void Open(std::string_view title);
    void Draw();

    Display* _display;
    FontSet _fonts;
    std::vector<std::string> _lines;
    int _lineHeight = 0;
    int _ascent = 0;
    int _width = 0;
    int _height = 0;
    ::Window _window = 0;
    GC _gc = nullptr;
};

// Creates the window in the middle of the screen but leaves it unmapped; `Run` shows it. The
// layout must be computed by then.
void Box::Open(std::string_view title) {
    const int screen = DefaultScreen(_display);
    _window =
        XCreateSimpleWindow(_display, RootWindow(_display, screen), (DisplayWidth(_display, screen) - _width) / 2,
                            (DisplayHeight(_display, screen) - _height) / 2, _width, _height, 0, EDGE, BACKGROUND);
    // `Run` depends on this mask: an event type left out here would not reach its loop. Client
    // messages come without being selected.
    XSelectInput(_display, _window, ExposureMask | KeyPressMask | KeyReleaseMask | ButtonReleaseMask);
    _gc = XCreateGC(_display, _window, 0, nullptr);

    // Set before the window is mapped, where a window manager and a task bar read them.
    std::string name = GameWindowClass();
    XClassHint classHint{name.data(), name.data()};
    XSizeHints size{};
    size.flags = PPosition | PSize | PMinSize | PMaxSize;
    // Equal limits keep the window from being resized, since the layout is computed just once.
    size.min_width = size.max_width = _width;
    size.min_height = size.max_height = _height;
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    const std::string titleText(title);
    Xutf8SetWMProperties(_display, _window, titleText.c_str(), titleText.c_str(), nullptr, 0, &size, &hints,
                         &classHint);

    // For properties of 32-bit items Xlib reads an array of longs, even where a long has 64 bits.
    // So `data` must point to longs or atoms, and `count` is in items, not bytes.
    const auto change = [&](const char* property, Atom type, const void* data, std::size_t count) {
        XChangeProperty(_display, _window, XInternAtom(_display, property, False), type, 32, PropModeReplace,
                        static_cast<const unsigned char*>(data), static_cast<int>(count));
    };
    const Atom utf8 = XInternAtom(_display, "UTF8_STRING", False);
    // The title once more, as plain UTF-8 for window managers that read the newer property. Its
    // items are bytes, so the count is the length in bytes.
    XChangeProperty(_display, _window, XInternAtom(_display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(titleText.data()), static_cast<int>(titleText.size()));
    const Atom dialog = XInternAtom(_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    change("_NET_WM_WINDOW_TYPE", XA_ATOM, &dialog, 1);
    const long pid = ::getpid();
    change("_NET_WM_PID", XA_CARDINAL, &pid, 1);
    // Without an icon the property is left out.
    if (const auto icon = IconProperty(); !icon.empty())
        change("_NET_WM_ICON", XA_CARDINAL, icon.data(), icon.size());
}

void Box::Draw() {
    XSetForeground(_display, _gc, INK);
    // Text is placed by its baseline. With an ascent of 15 and lines of 20, the baselines are at
    // 35, 55 and 75.
    int y = MARGIN + _ascent;
    for (const std::string& line : _lines) {
        Xutf8DrawString(_display, _window, _fonts.get(), _gc, MARGIN, y, line.data(), static_cast<int>(line.size()));
        y += _lineHeight;
    }
    XSetForeground(_display, _gc, BUTTON);
    XFillRectangle(_display, _window, _gc, buttonX(), buttonY(), BUTTON_WIDTH, BUTTON_HEIGHT);
    XSetForeground(_display, _gc, EDGE);
    // X draws an outline one pixel wider and higher than the size given, so 1 is taken off to keep
    // it on the filled area.
    XDrawRectangle(_display, _window, _gc, buttonX(), buttonY(), BUTTON_WIDTH - 1, BUTTON_HEIGHT - 1);
    XSetForeground(_display, _gc, INK);
    const std::string label = BUTTON_TEXT;
    // The 2 gives back half of the 4 pixels of line gap, which centres the letters themselves.
    // With lines of 20 and an ascent of 15, the baseline is 5 + 15 + 2 = 22 below the button's
    // top.
    Xutf8DrawString(
        _display, _window, _fonts.get(), _gc, buttonX() + (BUTTON_WIDTH - TextWidth(_fonts.get(), label)) / 2,
        buttonY() + (BUTTON_HEIGHT - _lineHeight) / 2 + _ascent + 2, label.data(), static_cast<int>(label.size()));
}

/// Xlib reads text in the encoding of the locale's characters, and the box's text is UTF-8 whatever the player's
/// locale.
class Utf8Characters {
public:
    // Copied into a string, because a later `setlocale` may overwrite the text that this call
    // returns.
    Utf8Characters() : _was(std::setlocale(LC_CTYPE, nullptr)) {
        // Where the system lacks this locale, the one from the player's environment has to do.
        if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
            std::setlocale(LC_CTYPE, "");
    }
    Utf8Characters(const Utf8Characters&) = delete;
    Utf8Characters& operator=(const Utf8Characters&) = delete;
    ~Utf8Characters() { std::setlocale(LC_CTYPE, _was.c_str()); }

private:
    std::string _was;
};

} // namespace

bool ShowX11Box(std::string_view title, std::string_view text) {
    // Declared first, so the locale is set before the fonts are opened and restored after the box
    // and the display are gone.
    const Utf8Characters characters;
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return false;
    Box box(display.get(), title, text);
    if (!box.isOpen())
        return false;
    box.Run();
    return true;
}

} // namespace platform
