#include "support/ColourProfiles.h"

#include <cmath>

#include <lcms2.h>

namespace vorda::test {
namespace {

cmsHPROFILE OpenDisplayP3() {
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {
        {0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
    // The sRGB curve: a power of 2.4 with a straight foot.
    const cmsFloat64Number parameters[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, parameters);
    cmsToneCurve* curves[] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    return profile;
}

QByteArray Saved(cmsHPROFILE profile) {
    cmsUInt32Number bytes = 0;
    cmsSaveProfileToMem(profile, nullptr, &bytes);
    QByteArray saved(static_cast<qsizetype>(bytes), 0);
    cmsSaveProfileToMem(profile, saved.data(), &bytes);
    cmsCloseProfile(profile);
    return saved;
}

int SampleLab(const cmsUInt16Number in[], cmsUInt16Number out[], void* transform) {
    cmsDoTransform(transform, in, out, 1);
    return 1;
}

/// The sRGB colour, in 16 bits, that plain inks make: each ink takes away its share of a channel.
int SampleInks(const cmsUInt16Number in[], cmsUInt16Number out[], void* toLab) {
    cmsUInt16Number rgb[3];
    for (int channel = 0; channel < 3; ++channel) {
        rgb[channel] = static_cast<cmsUInt16Number>(
            std::lround(65535.0 * (1 - in[channel] / 65535.0) * (1 - in[3] / 65535.0)));
    }
    cmsDoTransform(toLab, rgb, out, 1);
    return 1;
}

/// A profile that is a single table, sampled on a grid of its device's colours, from them to Lab:
/// `sample` is handed a transform from `device`, which takes 16-bit RGB, to Lab.
QByteArray LabTableProfile(cmsHPROFILE device, int channels, int gridPoints, cmsSAMPLER16 sample,
                           cmsProfileClassSignature deviceClass) {
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab =
        cmsCreateTransform(device, TYPE_RGB_16, lab, TYPE_Lab_16, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsPipeline* table = cmsPipelineAlloc(nullptr, channels, 3);
    cmsStage* grid = cmsStageAllocCLut16bit(nullptr, gridPoints, channels, 3, nullptr);
    cmsStageSampleCLut16bit(grid, sample, toLab, 0);
    // The table's own layout wants curves on both sides of the grid; these change nothing.
    cmsPipelineInsertStage(table, cmsAT_END, cmsStageAllocToneCurves(nullptr, channels, nullptr));
    cmsPipelineInsertStage(table, cmsAT_END, grid);
    cmsPipelineInsertStage(table, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));

    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, deviceClass);
    cmsSetColorSpace(profile, channels == 4 ? cmsSigCmykData : cmsSigRgbData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsWriteTag(profile, cmsSigAToB0Tag, table);
    cmsPipelineFree(table);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    return Saved(profile);
}

}  // namespace

QByteArray DisplayP3Profile(double version) {
    cmsHPROFILE profile = OpenDisplayP3();
    cmsSetProfileVersion(profile, version);
    return Saved(profile);
}

QByteArray LinearProfile(bool grey) {
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.0);
    cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curves[] = {curve, curve, curve};
    cmsHPROFILE profile = grey ? cmsCreateGrayProfile(&white, curve)
                               : cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    return Saved(profile);
}

QByteArray DisplayP3TableProfile() {
    cmsHPROFILE p3 = OpenDisplayP3();
    QByteArray saved = LabTableProfile(p3, 3, 33, SampleLab, cmsSigDisplayClass);
    cmsCloseProfile(p3);
    return saved;
}

QByteArray CmykProfile() {
    cmsHPROFILE sRgb = cmsCreate_sRGBProfile();
    QByteArray saved = LabTableProfile(sRgb, 4, 5, SampleInks, cmsSigOutputClass);
    cmsCloseProfile(sRgb);
    return saved;
}

}  // namespace vorda::test
