#pragma once

// Who asks the open / save-as dialog for a file name: the zone input form or one of
// the three library editors.
enum class DialogCaller { form1, u_form, shade, profile };
