// The picture store `图库`: the named pictures of every window's buttons, in
// normal, hover, pressed and disabled faces.  Until real art exists every
// picture is drawn by our own code from its name and caption, so every window
// has its buttons from the start.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/picture.h"

namespace tallyro::forms {

enum class ButtonFace { Normal, Hover, Pressed, Disabled };

class 图库 {
public:
    // The picture of that name.  A name defined with define() is drawn as
    // defined; any other is drawn from the name itself: a last character
    // "亮" is the hover face, "凹" the pressed face, "灰" the disabled face,
    // anything else ("暗", "凸", …) the normal face, and the caption is the
    // name without that character and without "_", "图" or a trailing digit.
    static forms::Picture picture(std::string_view name);
    // Defines how a name is drawn: caption, face and size in twips.
    static void define(std::string name, std::string caption, ButtonFace face, double width,
                       double height);
    // A button face drawn from a caption.
    static forms::Picture drawButton(std::string_view caption, ButtonFace face, double width,
                                     double height);
    // The caption and face a name is drawn with.
    static std::string captionOf(std::string_view name);
    static ButtonFace faceOf(std::string_view name);
};

}  // namespace tallyro::forms
