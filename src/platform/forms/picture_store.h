// The picture store `图库`: the named pictures of every window's buttons, in
// normal, hover, pressed and disabled faces.  Until real art exists every
// picture is drawn by our own code from its name and caption, so every window
// has its buttons from the start.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/picture.h"

namespace tallyro::forms {

enum class ButtonFace { Normal, Hover, Pressed, Disabled };

// A key of the keypad face: its index and its rectangle in twips.
struct KeypadKey {
    int index;
    double left, top, width, height;
};

// A face's caption as the store draws it at a size: its lines, its font, its
// measure and the room the face keeps for it, in twips.
struct FaceCaption {
    std::string whole;  // the caption the face stands for, on one line
    std::string text;   // the lines drawn, "\n" between them
    Font font;
    double width = 0, height = 0;
    double roomWidth = 0, roomHeight = 0;
};

class 图库 {
public:
    // The picture of that name.  A name defined with define() is drawn as
    // defined; any other is drawn from the name itself: a last character
    // "亮" is the hover face, "凹" the pressed face, "灰" the disabled face,
    // anything else ("暗", "凸", …) the normal face, and the caption is the
    // name without that character and without "_", "图" or a trailing digit.
    static forms::Picture picture(std::string_view name);
    // Element `index` of one of the store's picture arrays: (0) normal,
    // (1) hover, (2) pressed, (3) disabled, except `小离开` whose faces are
    // (2) to (4) and `删退货图` whose (0) and (1) are the delete and the
    // return button.
    static forms::Picture picture(std::string_view name, int index);
    static ButtonFace faceOf(std::string_view name, int index);
    static std::string captionOf(std::string_view name, int index);
    // The keypad face with its keys painted where the key areas lie: 14 keys
    // (124 x 115 pixels, the picture `数字图`) or 18 keys (124 x 142 pixels).
    static forms::Picture keypadFace(int keys);
    // The keys of the 14- or 18-key face: where the face paints them and
    // where a keypad lays its key areas.
    static const std::vector<KeypadKey>& keypadKeys(int keys);
    // Defines how a name is drawn: caption, face and size in twips; with a
    // caption height, the caption is laid in that upper part of the face
    // (a box lies on the rest of it).
    static void define(std::string name, std::string caption, ButtonFace face, double width,
                       double height, double captionHeight = 0);
    // Defines a name by a finished picture (a panel's background).
    static void define(std::string name, const forms::Picture& picture);
    // A button face drawn from a caption.
    static forms::Picture drawButton(std::string_view caption, ButtonFace face, double width,
                                     double height, double captionHeight = 0);
    // The caption of a face drawn by the store, as it is laid when the face
    // is drawn at that size; none for another picture, and none where the
    // face shows a picture of the caption's meaning instead (a sheet for
    // "Excel", a cross for "╳", a printer for "列印", a pencil for "修改"),
    // which it does where no size that reads on the screen fits the word
    // whole.  A caption without such a picture is then broken into lines at
    // the smallest size that reads, and cut with "…" when even they do not
    // fit: never drawn smaller.
    static std::optional<FaceCaption> captionShown(const forms::Picture& picture, PixelSize size);
    // The caption and face a name is drawn with.
    static std::string captionOf(std::string_view name);
    static ButtonFace faceOf(std::string_view name);
};

}  // namespace tallyro::forms
