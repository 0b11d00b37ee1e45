#pragma once
// Left empty: only the include of it matters.
