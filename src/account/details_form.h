#pragma once

#include "account/drop_down_list.h"

namespace velmora {

/// Asks the details that a belt certificate prints, page by page, and saves them. Page 1 (state 2) asks name, school
/// and gender, page 2 (state 3) state and city, page 3 (state 4) marks, grade and olympiad; state 5 waits for the
/// server. How much is asked follows the full-details setting.
class pdmcz_789 : public Clip {
public:
    pdmcz_789();

    /// Gives the city list the cities of the state with this id.
    void getcities(const QString& id);
    /// Shows the ranks unless the student did not take part in the olympiad.
    void checkranks();

private:
    void buildNamePage(Layer& layer);
    void buildPlacePage(Layer& layer);
    void buildMarksPage(Layer& layer);
    void keepPlace();
    void save();
    void saved(bool accepted, const QString& why = "That was not saved. Please try again!");
    ui::TextField& addField(ui::Dialog& dialog, const QString& name, const QString& caption, const QString& value);

    int savedFrom_ = 0;
    Ref<ui::TextField> stname, school_txt, marks_txt, srank_txt, nrank_txt;
    Ref<dd_listmc> dd_state, dd_city, dd_grade, dd_olympiad;
    Ref<Node> snmc;
    Ref<Text> msg_txt;
    Ref<Layer> waiting_;
};

} // namespace velmora
