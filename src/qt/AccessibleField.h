#pragma once

namespace vorda {

/// Lets screen readers edit the input fields, which Qt Quick offers them for reading only.
void InstallAccessibleFields();

}  // namespace vorda
