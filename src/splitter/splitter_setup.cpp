/*
 * Registers the panes with the splitter as it opens: the canvas before the bar, and the list box
 * and text area after it.
 */
#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/list_box.h"
#include "platform/text_area.h"
#include "splitter/vurn_splitter.h"

void Window1::Vurn_Splitter1_Opening(Vurn_Splitter& sender) {
  sender.AddControlBefore(&Canvas1(), 0);
  sender.AddControlAfter(&ListBox1(), 0);
  sender.AddControlAfter(&TextArea1(), 0);
}
