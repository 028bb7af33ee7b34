// Box blur of a sprite's texture: sampleNum x sampleNum taps spread over
// blurRadius pixels of a texture of the given resolution.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

vec4 blur(vec2 p)
{
    if (blurRadius > 0.0 && sampleNum > 1.0)
    {
        vec4 col = vec4(0);
        vec2 unit = 1.0 / resolution.xy;
        float r = blurRadius;
        float sampleStep = r / sampleNum;
        float count = 0.0;
        for (float x = -r; x < r; x += sampleStep)
        {
            for (float y = -r; y < r; y += sampleStep)
            {
                col += texture2D(u_texture, p + vec2(x * unit.x, y * unit.y));
                count += 1.0;
            }
        }
        return col / count;
    }
    return texture2D(u_texture, p);
}

void main(void)
{
    gl_FragColor = blur(v_texCoord) * v_fragmentColor;
}
