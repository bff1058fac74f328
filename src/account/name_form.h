#pragma once

#include "ui/kit.h"

namespace velmora {

/// Asks for the student's name and saves it. It opens on state 2 and waits for the server on state 3.
class namengendermc_117 final : public Clip {
public:
    enum Kind {
        NameAndGender,
        NameOnly,  ///< Before a lesson.
        FirstName, ///< The name that lessons speak.
        Enrolment, ///< Name and gender, with no prompt in the field, leaving the back key alone.
    };

    /// `saved` runs once the server has the name and the form has closed.
    namengendermc_117(Kind kind, Action saved);

private:
    void build(Layer& layer);
    void addGenderChoice(ui::Dialog& dialog);
    void save();
    void finish(bool accepted, const QString& why = "That was not saved. Please try again!");

    Kind kind_;
    Action saved_;
    Ref<ui::TextField> stname;
    Ref<Text> msg_txt;
    Ref<Layer> waiting_;
};

} // namespace velmora
