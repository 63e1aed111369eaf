/*
 * Shows the background art, which the constructor adds as content.
 */
#include "view/screen/Background.h"

Background::Background() { addContent(ART_CLASS); }
