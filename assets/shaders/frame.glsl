// What every scene shader shares: the view, the lighting and the tone curve. Colours are linear until Tone().
// One of STUDIO, OPEN_AIR and STREET is defined, and LOW at the lowest quality.

layout(std140) uniform Frame {
    mat4 viewProjection;
    vec4 eye;            // w: seconds
    vec4 keyDirection;   // w: height of the ground
    vec4 keyColor;       // w: 1 while drawing the floor's mirror image
    vec4 skyAmbient;
    vec4 groundAmbient;
    vec4 zenith;
    vec4 midSky;
    vec4 horizon;
    vec4 sunGlow;
    vec4 sunDirection;
    vec4 haze;           // w: 1 / the distance at which it hides half
    vec4 lampPlaces[4];  // w: 1 / range squared
    vec4 lampColors[4];
};

// smoothstep, but the edges may come in either order.
float Ramp(float from, float to, float x) {
    float t = clamp((x - from) / (to - from), 0., 1.);
    return t * t * (3. - 2. * t);
}

vec3 Sky(vec3 d) {
    float y = max(d.y, 0.), sun = max(dot(d, sunDirection.xyz), 0.), low = 1. / (1. + y * 14.);
    sun *= sun;
    sun *= sun;
    vec3 high = mix(zenith.rgb, midSky.rgb, 1. / (1. + y * y * 40.));
    return mix(high, mix(horizon.rgb, sunGlow.rgb, sun * sun), low * low * (1.5 - .5 * low));
}

// What a mirror at `place` sees along d, blurred by its roughness.
vec3 Surroundings(vec3 place, vec3 d, float roughness) {
    float blur = .012 + roughness * .47;
#ifdef STUDIO
    // A bright horizon, and three long softboxes over the car.
    vec3 below = vec3(.05 + .22 * Ramp(0., -.7, d.y));
    vec3 above = mix(vec3(.85, .9, 1.), vec3(.07, .08, .1), Ramp(0., .42, d.y));
    vec2 roof = abs(d.xz) / max(d.y, .02);
    float soft = blur * 3.;
    float boxes = 3. * Ramp(.42 + soft, .42 - soft, abs(roof.x - 1.25)) * Ramp(3.4 + soft, 2.2 - soft, roof.y) +
                  2.5 * Ramp(.22 + soft, .22 - soft, roof.x) * Ramp(2.5 + soft, 1.5 - soft, roof.y);
    return mix(below, above, Ramp(-blur, blur, d.y)) + boxes * step(0., d.y) / (1. + roughness * 3.);
#else
    // The sky, the key light, and a row of lamps on either side that slides by as the car moves.
    vec3 c = mix(vec3(.035, .032, .034), Sky(d) * 1.9 + .1, Ramp(.03 - blur, .03 + blur, d.y));
    c += keyColor.rgb * Ramp(.975 - roughness * .4, .992, dot(d, keyDirection.xyz)) * 6. / (1. + roughness * 16.);
    float row = Ramp(.05 + blur, 0., abs(d.y - .38)) * Ramp(.3, .7, abs(d.x)) / (1. + roughness * 6.);
    float passing = abs(fract(place.z * .033 + d.z * 1.3) - .5);
#ifdef STREET
    return c + vec3(7., 5., 2.8) * row * Ramp(.3 + blur, .1, passing);
#else
    return c + row * (1.2 + 3. * passing);
#endif
#endif
}

vec3 Daylight(vec3 n) {
    return mix(groundAmbient.rgb, skyAmbient.rgb, n.y * .5 + .5) + keyColor.rgb * max(dot(n, keyDirection.xyz), 0.);
}

vec3 Lamplight(vec3 place, vec3 n) {
    vec3 sum = vec3(0);
    for (int i = 0; i < 4; ++i) {
        vec3 to = lampPlaces[i].xyz - place;
        float squared = dot(to, to) + 1e-4, reach = max(1. - squared * lampPlaces[i].w, 0.);
        sum += lampColors[i].rgb * (reach * reach * max(dot(n, to) * inversesqrt(squared), 0.));
    }
    return sum;
}

// The share of a thing's own light that reaches the eye: haze takes the rest, and the mirror image fades with depth.
float Clearness(vec3 place) {
#ifdef STUDIO
    float height = place.y - keyDirection.w;
    return 1. / (1. + keyColor.w * height * height * 3.);
#else
    return 1. / (1. + distance(place, eye.xyz) * haze.w);
#endif
}

// A filmic curve, then screen gamma.
vec3 Tone(vec3 c) {
    c *= .85;
    vec3 s = sqrt(clamp(c * (2.51 * c + .03) / (c * (2.43 * c + .59) + .14), 0., 1.));
    return mix(s, sqrt(s), .17);
}

vec3 Seen(vec3 c, float clearness) { return Tone(mix(haze.rgb, c, clearness)); }
